// The yardstick: a bare SDL 1.2 program that opens a 640x400 window, shows
// one frame and waits until it is closed or killed.
#include <SDL.h>

#include <cstring>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 2;
    SDL_WM_SetCaption("BARE", "BARE");
    SDL_Surface* screen = SDL_SetVideoMode(640, 400, 32, SDL_SWSURFACE);
    if (!screen) return 2;
    SDL_LockSurface(screen);
    for (int y = 0; y < 400; ++y)
        std::memset(static_cast<Uint8*>(screen->pixels) + y * screen->pitch, y < 16 ? 0xAA : 0, 640 * 4);
    SDL_UnlockSurface(screen);
    SDL_UpdateRect(screen, 0, 0, 0, 0);
    SDL_Event event;
    while (SDL_WaitEvent(&event))
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
    SDL_Quit();
    return 0;
}

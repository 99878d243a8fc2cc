// Only for the desktop check of the Android entry: a program around
// SDL_main, as SDL's activity is around it on a phone.
#include <SDL_main.h>

int main(int argc, char* argv[]) { return SDL_main(argc, argv); }

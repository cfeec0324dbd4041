/* Starts a program and prints the milliseconds until a window with the given title is mapped.
   usage: launch_timer TITLE PROGRAM [ARGS...] */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* The monotonic clock is not moved by changes to the system time, so differences between two
   readings stay meaningful. */
static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int has_title(Display* d, Window w, const char* title) {
    Atom net_wm_name = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int match = 0;
    /* The length counts 32-bit units, so up to 4096 bytes of title are read. Xlib adds a zero byte
       after the data, which lets strcmp work on it. A window without this property counts as no
       match. */
    if (XGetWindowProperty(d, w, net_wm_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data) {
        match = strcmp((const char*)data, title) == 0;
        XFree(data);
    }
    return match;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    /* The request must reach the server before the child starts, or a quick window could be mapped
       unnoticed. */
    XSync(d, False);
    /* Taken before the fork, so process creation and program loading count towards the result. */
    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        /* Leaves without running the exit handlers or flushing the buffers copied from the parent. */
        _exit(127);
    }
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && has_title(d, e.xmap.window, argv[1])) break;
    }
    printf("%.1f\n", now_ms() - start);
    fflush(stdout);
    kill(child, SIGTERM);
    /* Collects the ended child so that no zombie remains. */
    waitpid(child, NULL, 0);
    XCloseDisplay(d);
    return 0;
}

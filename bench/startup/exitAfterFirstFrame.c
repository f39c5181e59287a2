// Preloaded into a GTK 3 program: ends the process as soon as its first
// window frame has been drawn, so that the process's run time is its time to
// the first painted window.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

typedef struct _GdkWindow GdkWindow;
typedef struct _GdkDrawingContext GdkDrawingContext;

void gdk_window_end_draw_frame(GdkWindow* window, GdkDrawingContext* context) {
    void (*real)(GdkWindow*, GdkDrawingContext*) =
        (void (*)(GdkWindow*, GdkDrawingContext*))dlsym(RTLD_NEXT, "gdk_window_end_draw_frame");
    real(window, context);
    _exit(0);
}

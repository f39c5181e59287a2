/*
 * Sets or clears the selected flag, then redraws the object.
 */
#include "model/cObject.h"

void cObject::deselect() {
    selected = 0;
    redraw();
}

cObject* cObject::select() {
    selected = 1;
    redraw();
    return this;
}

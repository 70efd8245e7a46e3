/*
 * Prints one record's position and ordinal, flushing standard output each time.
 */
#include "model/varnobject.h"

#include <iostream>

void VARNObject::TEST() const { std::cout << ' ' << position << " [" << ordinal << "] " << std::endl; }

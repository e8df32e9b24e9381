/*
 * Defines the handle's virtual destructor, which leaves the dialog behind fowner alone.
 */
#include "zevav/bna/cprinterface.h"

CPRInterface::~CPRInterface() = default;

// The stand-in rows' meta-objects (the header is moc'd beside this file).
#include "tests/zevav/entry/unterbrechung_testhilfe.h"
#include "moc_unterbrechung_testhilfe.cpp"

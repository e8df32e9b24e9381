/*
 * Turns the change signals of single grid fields into one virtual call that carries row and
 * column, both counted from 1. A page connects each field to the slot of its position; the slot
 * calls feld_geaendert, and the page's override stores the value. The classes hold no fields or
 * data of their own, so the link between a field and its numbers rests on the page's connections
 * alone.
 */
#include "wasser/forms/cwassernetz_feldraster.h"

// The slots call a pure virtual method, so they may run only once construction of the derived page
// has begun, not from this constructor.
CWasserNetz_raster6_widget::CWasserNetz_raster6_widget(QWidget* parent, Qt::WindowFlags fl) : QWidget(parent, fl) {}

CWasserNetz_raster6_widget::~CWasserNetz_raster6_widget() = default;

// The digits in the name must equal the arguments: f34_slot passes (3, 4). A mismatch would
// compile and make the page store a different field. Pages with more than four rows need slots of
// their own for the rest.
void CWasserNetz_raster6_widget::f11_slot() { feld_geaendert(1, 1); }
void CWasserNetz_raster6_widget::f12_slot() { feld_geaendert(1, 2); }
void CWasserNetz_raster6_widget::f13_slot() { feld_geaendert(1, 3); }
void CWasserNetz_raster6_widget::f14_slot() { feld_geaendert(1, 4); }
void CWasserNetz_raster6_widget::f15_slot() { feld_geaendert(1, 5); }
void CWasserNetz_raster6_widget::f16_slot() { feld_geaendert(1, 6); }
void CWasserNetz_raster6_widget::f21_slot() { feld_geaendert(2, 1); }
void CWasserNetz_raster6_widget::f22_slot() { feld_geaendert(2, 2); }
void CWasserNetz_raster6_widget::f23_slot() { feld_geaendert(2, 3); }
void CWasserNetz_raster6_widget::f24_slot() { feld_geaendert(2, 4); }
void CWasserNetz_raster6_widget::f25_slot() { feld_geaendert(2, 5); }
void CWasserNetz_raster6_widget::f26_slot() { feld_geaendert(2, 6); }
void CWasserNetz_raster6_widget::f31_slot() { feld_geaendert(3, 1); }
void CWasserNetz_raster6_widget::f32_slot() { feld_geaendert(3, 2); }
void CWasserNetz_raster6_widget::f33_slot() { feld_geaendert(3, 3); }
void CWasserNetz_raster6_widget::f34_slot() { feld_geaendert(3, 4); }
void CWasserNetz_raster6_widget::f35_slot() { feld_geaendert(3, 5); }
void CWasserNetz_raster6_widget::f36_slot() { feld_geaendert(3, 6); }
void CWasserNetz_raster6_widget::f41_slot() { feld_geaendert(4, 1); }
void CWasserNetz_raster6_widget::f42_slot() { feld_geaendert(4, 2); }
void CWasserNetz_raster6_widget::f43_slot() { feld_geaendert(4, 3); }
void CWasserNetz_raster6_widget::f44_slot() { feld_geaendert(4, 4); }
void CWasserNetz_raster6_widget::f45_slot() { feld_geaendert(4, 5); }
void CWasserNetz_raster6_widget::f46_slot() { feld_geaendert(4, 6); }

CWasserNetz_raster2_widget::CWasserNetz_raster2_widget(QWidget* parent, Qt::WindowFlags fl) : QWidget(parent, fl) {}

CWasserNetz_raster2_widget::~CWasserNetz_raster2_widget() = default;

// Same scheme with two columns, so f72_slot passes (7, 2) and is the last position. The slots
// repeat names of the six-column class, but the two classes are unrelated and a page derives from
// the one that fits its grid.
void CWasserNetz_raster2_widget::f11_slot() { feld_geaendert(1, 1); }
void CWasserNetz_raster2_widget::f12_slot() { feld_geaendert(1, 2); }
void CWasserNetz_raster2_widget::f21_slot() { feld_geaendert(2, 1); }
void CWasserNetz_raster2_widget::f22_slot() { feld_geaendert(2, 2); }
void CWasserNetz_raster2_widget::f31_slot() { feld_geaendert(3, 1); }
void CWasserNetz_raster2_widget::f32_slot() { feld_geaendert(3, 2); }
void CWasserNetz_raster2_widget::f41_slot() { feld_geaendert(4, 1); }
void CWasserNetz_raster2_widget::f42_slot() { feld_geaendert(4, 2); }
void CWasserNetz_raster2_widget::f51_slot() { feld_geaendert(5, 1); }
void CWasserNetz_raster2_widget::f52_slot() { feld_geaendert(5, 2); }
void CWasserNetz_raster2_widget::f61_slot() { feld_geaendert(6, 1); }
void CWasserNetz_raster2_widget::f62_slot() { feld_geaendert(6, 2); }
void CWasserNetz_raster2_widget::f71_slot() { feld_geaendert(7, 1); }
void CWasserNetz_raster2_widget::f72_slot() { feld_geaendert(7, 2); }

#include "zevav/model/cssinterface.h"

ORV_KLASSE_DEF(CSSInterface, CObjekt)

CSSInterface::CSSInterface(QLabel* label) : flabel(label) {}

CSSInterface::~CSSInterface() = default;

void CSSInterface::ausgabe(std::ostream&) const {}

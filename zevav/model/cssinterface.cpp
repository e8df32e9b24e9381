/*
 * Forwards each send-status text to the Qt label given at construction; without a label it is
 * dropped.
 */
#include "zevav/model/cssinterface.h"

#include <QLabel>

ORV_KLASSE_DEF(CSSInterface, CObjekt)

CSSInterface::CSSInterface(QLabel* label) : flabel(label) {}

CSSInterface::~CSSInterface() = default;

void CSSInterface::ausgabe(std::ostream&) const {}

void CSSInterface::zeige_sendestatus(const CQString& text)
{
    if (flabel) flabel->setText(text);
}

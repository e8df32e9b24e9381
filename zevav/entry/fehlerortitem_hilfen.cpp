#include "zevav/entry/fehlerortitem_hilfen.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"

#include <QFrame>
#include <QLabel>

namespace fehlerortitem {

CComboBox* auswahl(QWidget* item, const char* name, int min_breite, int max_breite)
{
    CComboBox* b = kundeneintritt::auswahl(item, name, min_breite);
    b->setMaximumWidth(max_breite);
    setze_basisfarbe(b, kundeneintritt::farbe_nicht_vdn());
    return b;
}

QFrame* senkrechte_linie(QWidget* item)
{
    auto* linie = new QFrame(item);
    linie->setObjectName(QStringLiteral("line1"));
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Plain);
    return linie;
}

QLabel* nummernfeld(QWidget* item)
{
    QLabel* l = kundeneintritt::beschriftung(item, "fnrLabel", false);
    l->setMinimumWidth(16);
    return l;
}

void fuelle(CComboBox* box, const QStringList& texte)
{
    box->clear();
    for (const QString& t : texte) box->addItem(t, QVariant());
}

bool ist_schreibgeschuetzt(const CVDNFehlerort* fehlerort)
{
    const CStoerung* s = fehlerort ? fehlerort->gib_stoerung() : nullptr;
    return s && s->ist_schreibgeschuetzt();
}

}  // namespace fehlerortitem

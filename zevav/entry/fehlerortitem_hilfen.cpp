/*
 * Builds the parts that customer fault-location items have in common, so that they line up and
 * carry the same tint. An item calls rahmen first, fills a grid of its own with fields from
 * auswahl and freitext, and hands that grid to schliesse_rahmen. The widgets get the item as
 * parent and are deleted with it.
 */
#include "zevav/entry/fehlerortitem_hilfen.h"

#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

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

// Hands the label and the line back through the two reference parameters. The line spans zeilen
// rows, so schliesse_rahmen should get the same number to keep the fields beside it.
QGridLayout* rahmen(QWidget* item, const char* name, int zeilen, int nummer_zeilen, QLabel*& nummer,
                    QFrame*& linie)
{
    auto* aussen = new QGridLayout(item);
    aussen->setObjectName(QString::fromLatin1(name));
    aussen->setContentsMargins(0, 2, 2, 2);
    aussen->setSpacing(4);
    aussen->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    nummer = nummernfeld(item);
    aussen->addWidget(nummer, 0, 1, nummer_zeilen, 1);
    linie = senkrechte_linie(item);
    aussen->addWidget(linie, 0, 2, zeilen, 1);
    return aussen;
}

void schliesse_rahmen(QGridLayout* aussen, QGridLayout* felder, int zeilen)
{
    // Columns 0 to 2 are taken by the gap, the number and the line from rahmen.
    aussen->addLayout(felder, 0, 3, zeilen, 1);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
}

CLineEdit* freitext(QWidget* item, const char* name)
{
    auto* feld = new CLineEdit(item);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setze_normalfarbe(kundeneintritt::farbe_nicht_vdn());
    return feld;
}

void fuelle(CComboBox* box, const QStringList& texte)
{
    box->clear();
    for (const QString& t : texte) box->addItem(t, QVariant());
}

bool ist_schreibgeschuetzt(const CVDNFehlerort* fehlerort)
{
    const CStoerung* s = fehlerort ? fehlerort->gib_stoerung() : nullptr;
    // A null location, or one without a fault, counts as not write-protected; callers that go on
    // to write must test the pointer themselves.
    return s && s->ist_schreibgeschuetzt();
}

}  // namespace fehlerortitem

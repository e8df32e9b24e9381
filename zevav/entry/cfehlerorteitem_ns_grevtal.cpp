#include "zevav/entry/cfehlerorteitem_ns_grevtal.h"

#include "zevav/master/lookups/grevtal_funktionen.h"
#include "zevav/entry/grevtal_hilfen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpacerItem>

namespace {

QLabel* beschriftung(QWidget* eltern, const char* name, int breite)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(false);
    if (breite > 0) l->setMinimumWidth(breite);
    return l;
}

CComboBox* auswahl(QWidget* eltern, const char* name)
{
    auto* b = new CComboBox(false, eltern, CQString(name));
    b->setMinimumWidth(230);
    return b;
}

CLineEdit* eingabe(QWidget* eltern, const char* name, int breite)
{
    auto* e = new CLineEdit(eltern, CQString(name));
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(breite);
    e->setEnabled(true);
    return e;
}

}  // namespace

std::function<QStringList(int jahr)>& gib_gemeinden_des_jahres()
{
    static std::function<QStringList(int)> quelle;
    return quelle;
}

CFehlerorteItem_ns_grevtal::CFehlerorteItem_ns_grevtal(QWidget* eltern) : CFehlerorteItem_ns_grevtal(eltern, true) {}

CFehlerorteItem_ns_grevtal::CFehlerorteItem_ns_grevtal(QWidget* eltern, bool mit_texten)
    : CGrevtalItem(eltern), fmit_texten(mit_texten)
{
    baue_form();
    grevtal::faerbe_box(cgemeindeBox);
    grevtal::faerbe_box(cortBox);
    connect(cgemeindeBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_ns_grevtal::cgemeindeSlot);
    connect(cortBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_ns_grevtal::cortSlot);
    if (!fmit_texten) return;
    grevtal::faerbe_edit(fstrasseEdit);
    grevtal::faerbe_edit(ffoEdit);
    grevtal::faerbe_edit(fauftragsnummerEdit);
    connect(fstrasseEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_ns_grevtal::strasseTextSlot);
    connect(ffoEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_ns_grevtal::foTextSlot);
    connect(fauftragsnummerEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_ns_grevtal::auftragsnummerTextSlot);
}

CFehlerorteItem_ns_grevtal::~CFehlerorteItem_ns_grevtal() = default;

void CFehlerorteItem_ns_grevtal::baue_form()
{
    if (objectName().isEmpty())
        setObjectName(fmit_texten ? QStringLiteral("CFehlerorteItem_ns_grevtal") : QStringLiteral("CFehlerorteItem_pravoly"));
    resize(916, 100);
    setMinimumSize(0, 0);
    setMaximumWidth(32767);
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    const int zeilen = fmit_texten ? 2 : 1;
    fnrLabel = beschriftung(this, "fnrLabel", 16);
    gridLayout_2->addWidget(fnrLabel, 0, 1);
    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setMinimumSize(2, 50);
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Plain);
    gridLayout_2->addWidget(line1, 0, 2, 2, 1);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    Lgemeinde = beschriftung(this, "Lgemeinde", 110);
    gridLayout->addWidget(Lgemeinde, 0, 0);
    LPLZ = beschriftung(this, "LPLZ", 90);
    gridLayout->addWidget(LPLZ, 0, 1);
    cgemeindeBox = auswahl(this, "cgemeindeBox");
    gridLayout->addWidget(cgemeindeBox, 0, 2);
    gridLayout->addItem(new QSpacerItem(fmit_texten ? 17 : 14, 13, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 3);
    Lort = beschriftung(this, "Lort", 0);
    gridLayout->addWidget(Lort, 0, 4);
    cortBox = auswahl(this, "cortBox");
    gridLayout->addWidget(cortBox, 0, 5);
    Lstrasse = beschriftung(this, "Lstrasse", 210);
    gridLayout->addWidget(Lstrasse, 1, 0, 1, 2);
    if (fmit_texten) {
        fstrasseEdit = eingabe(this, "fstrasseEdit", 230);
        gridLayout->addWidget(fstrasseEdit, 1, 2, 1, 4);
        LFort = beschriftung(this, "LFort", 210);
        gridLayout->addWidget(LFort, 2, 0, 1, 2);
        ffoEdit = eingabe(this, "ffoEdit", 160);
        gridLayout->addWidget(ffoEdit, 2, 2, 1, 4);
        Lauftragsnummer = beschriftung(this, "Lauftragsnummer", 210);
        gridLayout->addWidget(Lauftragsnummer, 3, 0, 1, 2);
        fauftragsnummerEdit = eingabe(this, "fauftragsnummerEdit", 160);
        gridLayout->addWidget(fauftragsnummerEdit, 3, 2, 1, 4);
    }
    gridLayout_2->addLayout(gridLayout, 0, 3, zeilen, 1);
    gridLayout_2->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    gridLayout_2->addItem(
        new QSpacerItem(fmit_texten ? 2 : 110, fmit_texten ? 20 : 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
        4);
    setTabOrder(cgemeindeBox, cortBox);
    languageChange();
}

void CFehlerorteItem_ns_grevtal::languageChange()
{
    if (!fmit_texten) return;
    setWindowTitle(tr("CFehlerorteItem_ns_grevtal"));
    Lgemeinde->setText(tr("PLZ/Gemeinde"));
    Lort->setText(tr("Ort"));
    Lstrasse->setText(tr("Straße"));
    LFort->setText(tr("Fehlerh. Ltg.abschnitt/Muffe/Station"));
    Lauftragsnummer->setText(tr("SAP Auftragsnummer"));
}

void CFehlerorteItem_ns_grevtal::setze_eingaben(bool an)
{
    cgemeindeBox->setEnabled(an);
    cortBox->setEnabled(an);
    for (CLineEdit* e : {fstrasseEdit, ffoEdit, fauftragsnummerEdit})
        if (e) e->setze_aktiv(an);
}

bool CFehlerorteItem_ns_grevtal::lade_cgemeindeBox()
{
    return grevtal::fuelle_box(cgemeindeBox, CGREVTAL_FUNKTIONEN::gib_gemeindeliste(fbnetza_nr, fnetz_nr), fgemeinde);
}

bool CFehlerorteItem_ns_grevtal::lade_cortBox()
{
    return grevtal::fuelle_box(cortBox, CGREVTAL_FUNKTIONEN::gib_ortliste(fbnetza_nr, fnetz_nr, fgemeinde), fort);
}

void CFehlerorteItem_ns_grevtal::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    if (!binde(afehlerort)) return;
    const QScopedValueRollback<bool> fuellen(ffuellt, true);
    try {
        grevtal::lies_netzschluessel(*fstoerung, fbnetza_nr, fnetz_nr);
        fgemeindeschluessel = ffehlerort->gib_gemeindeschluessel();
        fgemeinde = ffehlerort->gib_gemeinde();
        lade_cgemeindeBox();
        fort = ffehlerort->gib_ort();
        if (lade_cortBox()) LPLZ->setText(ffehlerort->gib_plz());
        fstrasse = ffehlerort->gib_strasse();
        if (!fmit_texten) return;
        fstrasseEdit->setze_text(fstrasse);
        ffotext = ffehlerort->gib_stkabk();
        ffoEdit->setze_text(ffotext);
        fauftragsnummer = ffehlerort->gib_meldnum();
        fauftragsnummerEdit->setze_text(fauftragsnummer);
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, fmit_texten ? "CFehlerorteItem_ns_grevtal" : "CFehlerorteItem_pravoly", __LINE__);
    }
}

void CFehlerorteItem_ns_grevtal::cgemeindeSlot(int)
{
    if (!darf_schreiben()) return;
    fgemeinde = CQString(cgemeindeBox->currentText());
    fgemeindeschluessel = fgemeinde.isEmpty()
                              ? CQString()
                              : CGREVTAL_FUNKTIONEN::gib_gemeindeschluessel(fbnetza_nr, fnetz_nr, fgemeinde);
    ffehlerort->setze_gemeindeschluessel(fgemeindeschluessel);
    ffehlerort->setze_gemeinde(fgemeinde);
    fort = CQString();
    fplz = CQString();
    ffehlerort->setze_ort(fort);
    ffehlerort->setze_plz(fplz);
    // The shown postcode follows the record.
    LPLZ->setText(fplz);
    if (!fgemeinde.isEmpty()) lade_cortBox();
}

void CFehlerorteItem_ns_grevtal::cortSlot(int)
{
    if (!darf_schreiben()) return;
    fort = CQString(cortBox->currentText());
    fplz = fort.isEmpty() ? CQString() : CGREVTAL_FUNKTIONEN::gib_plz(fbnetza_nr, fnetz_nr, fgemeinde, fort);
    ffehlerort->setze_ort(fort);
    ffehlerort->setze_plz(fplz);
    LPLZ->setText(fplz);
}

void CFehlerorteItem_ns_grevtal::strasseTextSlot()
{
    if (!darf_schreiben() || !fstrasseEdit) return;
    fstrasse = fstrasseEdit->gib_text();
    ffehlerort->setze_strasse(fstrasse);
}

void CFehlerorteItem_ns_grevtal::foTextSlot()
{
    if (!darf_schreiben() || !ffoEdit) return;
    ffotext = ffoEdit->gib_text();
    ffehlerort->setze_stkabk(ffotext);
}

void CFehlerorteItem_ns_grevtal::auftragsnummerTextSlot()
{
    if (!darf_schreiben() || !fauftragsnummerEdit) return;
    fauftragsnummer = fauftragsnummerEdit->gib_text();
    ffehlerort->setze_meldnum(fauftragsnummer);
}

// ---------------------------------------------------------------------------

CFehlerorteItem_pravoly::CFehlerorteItem_pravoly(QWidget* eltern) : CFehlerorteItem_ns_grevtal(eltern, false)
{
    cstrasseBox = new CComboBox(false, this, CQString("cstrasseBox"));
    cstrasseBox->setMinimumWidth(230);
    gridLayout->addWidget(cstrasseBox, 1, 2);
    languageChange();
}

CFehlerorteItem_pravoly::~CFehlerorteItem_pravoly() = default;

void CFehlerorteItem_pravoly::languageChange()
{
    setWindowTitle(tr("CFehlerorteItem_pravoly"));
    Lgemeinde->setText(tr("PLZ/Gemeinde"));
    Lort->setText(tr("Ort"));
    Lstrasse->setText(tr("Straße"));
}

bool CFehlerorteItem_pravoly::lade_cgemeindeBox()
{
    fstoerung = ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
    if (!fstoerung) return false;
    const std::function<QStringList(int)>& quelle = gib_gemeinden_des_jahres();
    QStringList namen{QString()};
    if (quelle) namen << quelle(static_cast<int>(fstoerung->gib_jahr()));
    // An empty first entry, so that a municipality can be cleared and one
    // that is not in the list is not shown as another.
    return grevtal::fuelle_box(cgemeindeBox, namen, fgemeinde);
}

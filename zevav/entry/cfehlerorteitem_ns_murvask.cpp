/*
 * Builds the entry row for low-voltage fault locations and keeps the bound record in step with
 * what is picked or typed. The boxes build on one another: the place decides which districts are
 * listed, and place and district together give the abbreviation and the streets. The record holds
 * two of them under other names: the district goes through setze_gemeinde, the abbreviation
 * through setze_gemeindeschluessel. Picking and typing end in the same slots, which write only if
 * darf_schreiben() allows it. The flag fladen marks the program's own filling, so that it is not
 * taken for user input.
 */
#include "zevav/entry/cfehlerorteitem_ns_murvask.h"

#include "zevav/entry/kundeneintritt_hilfen.h"
#include "zevav/master/lookups/murvask_fe_ns.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Serves as object name, translation context and source name for caught errors, so changing the
// text also detaches the existing translations.
const char* const KLASSE = "CFehlerorteItem_ns_murvask";

QString tr_item(const char* text) { return QCoreApplication::translate(KLASSE, text); }

QLabel* beschriftung(QWidget* eltern, const char* name, const char* text, bool rechts)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setText(tr_item(text));
    if (rechts) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

CComboBox* box(QWidget* eltern, const char* name)
{
    auto* b = new CComboBox(true, eltern, CQString(name));
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(160);
    return b;
}

// Clears the guard on every way out.
class CLaden {
public:
    // The flag ends as false whatever it was before, so this suits the outermost filling only;
    // fuelle_strassen, which also runs inside it, saves and restores the old value instead.
    explicit CLaden(bool& flag) : fflag(flag) { fflag = true; }
    ~CLaden() { fflag = false; }

private:
    bool& fflag;
};

}  // namespace

// The signals are connected while fladen still has its initial true and no record is bound, so
// nothing is written before the first setze_fehlerort.
CFehlerorteItem_ns_murvask::CFehlerorteItem_ns_murvask(QWidget* eltern)
    : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    setObjectName(QLatin1String(KLASSE));
    setWindowTitle(QLatin1String(KLASSE));
    resize(779, 68);
    auto* aussen = new QHBoxLayout(this);
    aussen->setContentsMargins(2, 2, 2, 2);
    fnrLabel = new QLabel(this);
    fnrLabel->setObjectName(QStringLiteral("fnrLabel"));
    fnrLabel->setMinimumWidth(20);
    aussen->addWidget(fnrLabel);
    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Sunken);
    aussen->addWidget(line1);
    auto* gitter = new QGridLayout;
    gitter->setSpacing(6);
    aussen->addLayout(gitter, 1);
    Lort = beschriftung(this, "Lort", "Ort", false);
    cortBox = box(this, "cortBox");
    cortBox->setMinimumWidth(200);
    cortBox->setMaximumWidth(200);
    cortBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Lteilort = beschriftung(this, "Lteilort", "Teilort", true);
    Lteilort->setToolTip(tr_item("Kein FNN Datenfeld"));
    cteilortBox = box(this, "cteilortBox");
    Lortskuerzel = beschriftung(this, "Lortskuerzel", "Ortskürzel", true);
    fortskuerzel = new QLineEdit(this);
    fortskuerzel->setObjectName(QStringLiteral("fortskuerzel"));
    Lstrasse1 = beschriftung(this, "Lstrasse1", "Straße", false);
    cstrasseBox = box(this, "cstrasseBox");
    gitter->addWidget(Lort, 0, 0);
    gitter->addWidget(cortBox, 0, 1);
    gitter->addWidget(Lteilort, 0, 2);
    gitter->addWidget(cteilortBox, 0, 3);
    gitter->addWidget(Lortskuerzel, 0, 4);
    gitter->addWidget(fortskuerzel, 0, 5);
    gitter->addWidget(Lstrasse1, 1, 0);
    gitter->addWidget(cstrasseBox, 1, 1, 1, 3);
    gitter->setColumnStretch(3, 1);
    setTabOrder(cortBox, cteilortBox);
    setTabOrder(cteilortBox, fortskuerzel);
    setTabOrder(fortskuerzel, cstrasseBox);

    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    for (CComboBox* b : {cortBox, cteilortBox, cstrasseBox}) setze_basisfarbe(b, farbe);
    setze_hintergrundfarbe(fortskuerzel, farbe);

    // The boxes report a pick and a text change separately. A pick that alters the text can
    // therefore run its slot twice, which writes the same value again.
    connect(cortBox, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { cortSlot(i); });
    connect(cortBox, &QComboBox::editTextChanged, this, [this](const QString& t) { cortTextSlot(t); });
    connect(cteilortBox, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { cteilortSlot(i); });
    connect(cteilortBox, &QComboBox::editTextChanged, this, [this](const QString& t) { cteilortTextSlot(t); });
    connect(cstrasseBox, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { cstrasseSlot(i); });
    connect(cstrasseBox, &QComboBox::editTextChanged, this, [this](const QString& t) { cstrasseTextSlot(t); });
    connect(fortskuerzel, &QLineEdit::textChanged, this, [this](const QString& t) { ckuerzelTextSlot(t); });
}

CFehlerorteItem_ns_murvask::~CFehlerorteItem_ns_murvask() = default;

// A record without a fault counts as writable; a write-protected fault or an inactive item blocks
// it. True guarantees that ffehlerort is set, which the slots rely on when they dereference it.
bool CFehlerorteItem_ns_murvask::darf_schreiben() const
{
    if (!ffehlerort || !faktiv) return false;
    const CStoerung* st = ffehlerort->gib_stoerung();
    return !st || !st->ist_schreibgeschuetzt();
}

// Network number that keys the lookups; it is empty as soon as the record, its fault or the
// fault's gg is absent.
CQString CFehlerorteItem_ns_murvask::netz() const
{
    const CStoerung* st = ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
    const auto gg = st ? st->gib_gg() : nullptr;
    return gg ? gg->schluessel.netz_nr : CQString();
}

// Reports whether the value is in the list, compared exactly and with case, but does not select
// it: showing the value is left to the caller.
bool CFehlerorteItem_ns_murvask::fuelle(CComboBox* abox, const QStringList& aeintraege, const CQString& awert)
{
    abox->clear();
    for (const QString& e : aeintraege) abox->fuege_eintrag_ein(CQString(e), -1);
    return aeintraege.contains(awert);
}

// Without a lookup the list is one empty entry, so the box still gets an empty choice.
bool CFehlerorteItem_ns_murvask::fuelle_orte()
{
    const CQString wert = ffehlerort ? ffehlerort->gib_ort() : CQString();
    return fuelle(cortBox, ffe_ns ? ffe_ns->gib_ortliste(netz()) : QStringList{QString()}, wert);
}

// Takes the place from cortBox and not from the record, so the place box must show its value
// before this runs.
bool CFehlerorteItem_ns_murvask::fuelle_teilorte()
{
    const CQString wert = ffehlerort ? ffehlerort->gib_gemeinde() : CQString();
    const QStringList liste = ffe_ns ? ffe_ns->gib_teilortliste(netz(), CQString(cortBox->currentText()))
                                     : QStringList{QString()};
    return fuelle(cteilortBox, liste, wert);
}

bool CFehlerorteItem_ns_murvask::fuelle_strassen()
{
    // Runs during setze_fehlerort, where the guard is set, and from cteilortSlot, where it usually
    // is not. Putting back the old value instead of false keeps the guard up for the rest of the
    // loading.
    const bool vorher = fladen;
    fladen = true;
    const CQString wert = ffehlerort ? ffehlerort->gib_strasse() : CQString();
    const QStringList liste = ffe_ns ? ffe_ns->gib_strassenliste(netz(), CQString(cortBox->currentText()),
                                                                 CQString(cteilortBox->currentText()))
                                     : QStringList{QString()};
    const bool gefunden = fuelle(cstrasseBox, liste, wert);
    fladen = vorher;
    return gefunden;
}

void CFehlerorteItem_ns_murvask::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    // Blocks only the signals this item emits itself; the boxes still emit theirs, and fladen is
    // what keeps their slots from writing.
    blockSignals(true);
    ffehlerort = afehlerort;
    {
        // Filling writes nothing: the guard stays set until the end.
        CLaden laden(fladen);
        try {
            const CStoerung* st = afehlerort ? afehlerort->gib_stoerung() : nullptr;
            if (st && st->ist_niederspannung()) {
                // A stored value missing from the list is added so that it can be shown: with
                // entries A and B and the stored value C, C becomes a third entry and the current
                // text. An empty value adds no entry.
                const auto zeige = [](CComboBox* b, bool gefunden, const CQString& wert) {
                    if (!gefunden && !wert.isEmpty()) b->fuege_eintrag_ein(wert, -1);
                    b->setze_aktuellen_text(wert);
                };
                // The order place, district, street matters, since the later lists are built from
                // the texts the earlier boxes show.
                zeige(cortBox, fuelle_orte(), afehlerort->gib_ort());
                zeige(cteilortBox, fuelle_teilorte(), afehlerort->gib_gemeinde());
                fortskuerzel->setText(afehlerort->gib_gemeindeschluessel());
                const bool strasse = fuelle_strassen();
                zeige(cstrasseBox, strasse, afehlerort->gib_strasse());
            }
        } catch (CFehlerBasis& fehler) {
            fang_element(fehler, KLASSE, __LINE__);
        }
    }
    const CStoerung* st = afehlerort ? afehlerort->gib_stoerung() : nullptr;
    if (st && st->ist_schreibgeschuetzt()) setze_aktiv(false);
    blockSignals(false);
}

void CFehlerorteItem_ns_murvask::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_ns_murvask::setze_aktiv(bool aaktiv)
{
    faktiv = aaktiv;
    // Without a record darf_schreiben() is false, so the boxes follow the flag alone. With a
    // record its check decides: a protected fault stays closed even when aaktiv is true.
    const bool offen = darf_schreiben() || (!ffehlerort && aaktiv);
    for (QWidget* w : std::initializer_list<QWidget*>{cortBox, cteilortBox, fortskuerzel, cstrasseBox})
        w->setEnabled(offen);
}

// The refill leaves fladen alone, so a text change it causes in the district box runs cteilortSlot
// and updates district, abbreviation and streets as well.
void CFehlerorteItem_ns_murvask::cortSlot(int)
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_ort(CQString(cortBox->currentText()));
    fuelle_teilorte();
}

void CFehlerorteItem_ns_murvask::cteilortSlot(int)
{
    if (!darf_schreiben()) return;
    const CQString ort(cortBox->currentText());
    const CQString teilort(cteilortBox->currentText());
    ffehlerort->setze_gemeinde(teilort);
    // The abbreviation follows the district: a typed one is replaced on a change of district, by
    // an empty one if there is no lookup.
    const CQString kuerzel = ffe_ns ? ffe_ns->gib_ortskuerzel(netz(), ort, teilort) : CQString();
    ffehlerort->setze_gemeindeschluessel(kuerzel);
    {
        const QSignalBlocker sperre(fortskuerzel);
        fortskuerzel->setText(kuerzel);
    }
    fuelle_strassen();
    // The refill has emptied the box, so the record's street is put back as entry and text; a new
    // district does not discard it.
    const CQString strasse = ffehlerort->gib_strasse();
    cstrasseBox->fuege_eintrag_ein(strasse, -1);
    const bool vorher = fladen;
    fladen = true;
    cstrasseBox->setze_aktuellen_text(strasse);
    fladen = vorher;
}

void CFehlerorteItem_ns_murvask::cstrasseSlot(int)
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_strasse(CQString(cstrasseBox->currentText()));
}

// The slots read the box themselves, so neither the text received here nor the index 0 passed on
// has a meaning.
void CFehlerorteItem_ns_murvask::cortTextSlot(const QString&)
{
    if (!fladen) cortSlot(0);
}

void CFehlerorteItem_ns_murvask::cteilortTextSlot(const QString&)
{
    if (!fladen) cteilortSlot(0);
}

void CFehlerorteItem_ns_murvask::cstrasseTextSlot(const QString&)
{
    if (!fladen) cstrasseSlot(0);
}

// Typing an abbreviation changes only the key in the record; district and streets stay as they
// are.
void CFehlerorteItem_ns_murvask::ckuerzelTextSlot(const QString& atext)
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_gemeindeschluessel(CQString(atext));
}

/*
 * Builds the tab that lists the protection stages of one fault: a head with captions and the
 * button for a new stage, and below it a scroll area with one CSchutzItem per stage. The head only
 * signals the click; the container checks whether writing is allowed, gets a new record from the
 * fault and appends a row. Rows signal their removal in the same way, and the container then drops
 * record and row. fitems lists the rows on show, which can be thrown away and built again from the
 * fault at any time.
 */
#include "zevav/entry/schutz_container.h"

#include "zevav/entry/schutz_item.h"

#include "zevav/db/einzelsaetze_db.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/schutz.h"

#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString tr_kopf(const char* text) { return QCoreApplication::translate("ui_SchutzHead", text, nullptr); }

QFrame* linie(QWidget* eltern, const char* name, QFrame::Shape form)
{
    auto* l = new QFrame(eltern);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(form);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

// The captions stand above the inputs of CSchutzItem, which have a grid of their own, so only
// matching widths and the common spacing of 6 keep them in line. LAnregung covers four boxes of 20
// and three gaps, 4 * 20 + 3 * 6 = 98 of its 100; LAWE covers two boxes and one gap, 46 of its 50.
void ui_SchutzHead::setupUi(QWidget* kopf)
{
    kopf->setObjectName(QStringLiteral("ui_SchutzHead"));
    kopf->resize(868, 95);
    gridLayout = new QGridLayout(kopf);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    neuButton = new QPushButton(kopf);
    neuButton->setObjectName(QStringLiteral("neuButton"));
    gridLayout->addWidget(neuButton, 0, 0, 1, 4);
    line5_2 = linie(kopf, "line5_2", QFrame::HLine);
    gridLayout->addWidget(line5_2, 1, 0, 1, 15);
    line5 = linie(kopf, "line5", QFrame::VLine);
    gridLayout->addWidget(line5, 2, 0, 2, 1);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 3, 1);

    int spalte = 2;
    // Each call takes the next column, so the call order is the caption order. The ten calls fill
    // columns 2 to 11 and leave spalte at 12 for the spacer. With zwei_zeilen a caption starts one
    // row higher and spans both rows.
    const auto beschriftung = [&](QLabel*& ziel, const char* name, int breite, bool zwei_zeilen) {
        ziel = new QLabel(kopf);
        ziel->setObjectName(QLatin1String(name));
        ziel->setWordWrap(false);
        ziel->setMinimumWidth(breite);
        ziel->setMaximumWidth(breite);
        if (zwei_zeilen)
            gridLayout->addWidget(ziel, 2, spalte++, 2, 1);
        else
            gridLayout->addWidget(ziel, 3, spalte++);
    };
    beschriftung(Lnr, "Lnr", 20, false);
    beschriftung(Lbegin, "Lbegin", 110, false);
    beschriftung(Lend, "Lend", 110, false);
    beschriftung(LUmspannanlage, "LUmspannanlage", 130, false);
    beschriftung(LFeld, "LFeld", 130, false);
    beschriftung(LSchutzart, "LSchutzart", 55, false);
    beschriftung(LLSaus, "LLSaus", 20, false);
    beschriftung(LAWE, "LAWE", 50, true);
    beschriftung(LAnregung, "LAnregung", 100, true);
    beschriftung(LHandaus, "LHandaus", 25, false);
    gridLayout->addItem(new QSpacerItem(105, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, spalte);
    retranslateUi(kopf);
}

void ui_SchutzHead::retranslateUi(QWidget* kopf)
{
    kopf->setWindowTitle(QStringLiteral("ui_SchutzHead"));
    neuButton->setText(tr_kopf("Neue Schaltstufe"));
    Lnr->setText(tr_kopf("Nr."));
    Lbegin->setText(tr_kopf("Beginn"));
    Lend->setText(tr_kopf("Ende"));
    LUmspannanlage->setText(tr_kopf("Station"));
    LUmspannanlage->setToolTip(tr_kopf("Datenfeld RN1"));
    LFeld->setText(tr_kopf("Feld/Stromkreis"));
    LSchutzart->setText(tr_kopf("Schutzart"));
    LLSaus->setText(tr_kopf(" LS\nAus"));
    LAWE->setText(tr_kopf("   AWE\n m.     o.\n  Erfolg"));
    LAWE->setToolTip(QString());
    LAnregung->setText(tr_kopf("    Anregung\nL1      L2      L3      0  "));
    LHandaus->setText(tr_kopf("Hand\n aus"));
    // Captions of several lines keep room for each line.
    for (QLabel* l : {Lnr, Lbegin, Lend, LUmspannanlage, LFeld, LSchutzart, LLSaus, LAWE, LAnregung, LHandaus}) {
        // Counted in the translated text, so a translation with more lines gets more room. Three
        // lines at a line spacing of 15 give 3 * (15 + 1) = 48 pixels.
        const int zeilen = l->text().count(QLatin1Char('\n')) + 1;
        l->setMinimumHeight(zeilen * (l->fontMetrics().lineSpacing() + 1));
    }
}

CSchutzHead::CSchutzHead(QWidget* eltern, const CQString&) : QWidget(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    connect(form.neuButton, &QPushButton::clicked, this, &CSchutzHead::neuerSchutz);
}

CSchutzHead::~CSchutzHead() = default;

void CSchutzHead::neuerSchutz() { emit neuer_schutz_signal(); }

void CSchutzHead::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung)
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CSchutzHead:: astoerung == NULL \t\tline:%1").arg(__LINE__)));
    fstoerung = astoerung;
}

void CSchutzHead::setze_bearbeitbar(bool abearbeitbar) { form.neuButton->setEnabled(abearbeitbar); }

CSchutzContainerWidget::CSchutzContainerWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    fgitter = new QGridLayout(this);
    fkopf = new CSchutzHead(this, CQString("CSchutzHead"));
    // The head keeps the height its captions need.
    fkopf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fgitter->addWidget(fkopf, 0, 0);
    connect(fkopf, &CSchutzHead::neuer_schutz_signal, this, &CSchutzContainerWidget::neuer_schutz_slot);

    fscroll = new QScrollArea(this);
    fscroll->setWidgetResizable(true);
    finnen = new QWidget(fscroll);
    fspalte = new QVBoxLayout(finnen);
    fspalte->setContentsMargins(1, 1, 1, 1);
    fspalte->setSpacing(1);
    // Not in the layout yet: it joins with the first row in erzeuge_schutz_item.
    fabschluss = new QSpacerItem(20, 38, QSizePolicy::Minimum, QSizePolicy::Expanding);
    fscroll->setWidget(finnen);
    finnen->show();
    QPalette farben = fscroll->viewport()->palette();
    farben.setColor(QPalette::Window, QPalette().color(QPalette::Window));
    fscroll->viewport()->setPalette(farben);
    fgitter->addWidget(fscroll, 1, 0);
    languageChange();
}

CSchutzContainerWidget::~CSchutzContainerWidget()
{
    delete fkopf;
    fkopf = nullptr;
    // A copy, because entferne_schutz_widget erases from fitems while the loop runs.
    const std::vector<CSchutzItem*> alle = fitems;
    for (CSchutzItem* item : alle) entferne_schutz_widget(item);
    fitems.clear();
    // A layout deletes the items it holds. If no row was ever made, the spacer is in no layout and
    // has to be deleted here.
    if (fspalte->indexOf(fabschluss) < 0) delete fabschluss;
}

void CSchutzContainerWidget::languageChange() {}

void CSchutzContainerWidget::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(CQString(QStringLiteral("! astoerung:%1").arg(__LINE__)));
        fkopf->setze_stoerung(astoerung);
        return;
    }
    fstoerung = astoerung;
    fkopf->setze_stoerung(astoerung);
    lade_schutzliste();
}

void CSchutzContainerWidget::lade_schutzliste()
{
    if (!fstoerung) return;
    for (CSchutz* schutz : fstoerung->gib_schutz_sortiert()) erzeuge_schutz_item(schutz);
    nummeriere_items();
}

CSchutzItem* CSchutzContainerWidget::erzeuge_schutz_item(CSchutz* aschutz)
{
    auto* item = new CSchutzItem(finnen, CQString("Fehlerort"));
    item->setze_schutz(aschutz);
    // Binding has already set the editability from the write protection of the fault, so the lock
    // of the page comes after it and never opens a row.
    if (!fbearbeitbar) item->setze_bearbeitbar(false);
    connect(item, &CSchutzItem::entferne_item_signal, this, &CSchutzContainerWidget::entferne_item_slot);
    fitems.push_back(item);
    item->show();
    fspalte->addWidget(item, 0);
    // addWidget puts the row behind the spacer, so the spacer is taken out and added again to stay
    // last: A, B, spacer plus C becomes A, B, C, spacer. Its expanding height keeps the rows at
    // the top. removeItem does not delete it.
    if (fspalte->indexOf(fabschluss) >= 0) fspalte->removeItem(fabschluss);
    fspalte->addItem(fabschluss);
    return item;
}

// Numbers come from the records, not from the positions of the rows, so every row is refreshed
// after a stage was added or removed.
void CSchutzContainerWidget::nummeriere_items()
{
    for (CSchutzItem* item : fitems)
        if (item->gib_schutz()) item->setze_nummer(item->gib_schutz()->gib_nummer());
}

bool CSchutzContainerWidget::darf_schreiben() const
{
    return fstoerung && fbearbeitbar && !fstoerung->ist_schreibgeschuetzt();
}

void CSchutzContainerWidget::neuer_schutz_slot()
{
    if (!darf_schreiben()) return;
    CSchutz* schutz = fstoerung->neuer_schutz();
    // A new stage begins and ends at the fault's begin.
    schutz->initialisiere(fstoerung->gib_ta(), CQString(), CQString());
    erzeuge_schutz_item(schutz);
    nummeriere_items();
}

void CSchutzContainerWidget::entferne_item_slot(CSchutzItem* aitem)
{
    if (fitems.empty() || !darf_schreiben()) return;
    // A row that is not in the list touches no data; the call serves only for its error message.
    if (std::find(fitems.begin(), fitems.end(), aitem) == fitems.end()) {
        entferne_schutz_widget(aitem);
        return;
    }
    // The order matters: loesche_schutz needs the live record, the row leaves fitems before the
    // fault gives up the stage, and nummeriere_items then meets only rows whose stages remain.
    CSchutz* schutz = aitem->gib_schutz();
    if (schutz) CImport::loesche_schutz(*schutz);
    entferne_schutz_widget(aitem);
    if (schutz) fstoerung->entferne_schutz(schutz);
    nummeriere_items();
}

bool CSchutzContainerWidget::entferne_schutz_widget(CSchutzItem* aitem)
{
    const auto pos = std::find(fitems.begin(), fitems.end(), aitem);
    if (pos == fitems.end()) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("entferne_schutz_widget: aitem ") +
                                             QCoreApplication::translate("CSchutzContainerWidget",
                                                                         "ist nicht Bestandteil dieses Widgets!")));
        return false;
    }
    fitems.erase(pos);
    fspalte->removeWidget(aitem);
    // Cuts the signals from the row to the container, so a row waiting for its deletion cannot ask
    // for removal again.
    aitem->disconnect(this);
    aitem->hide();
    // Later: the row may be inside its own button's click.
    aitem->deleteLater();
    return true;
}

int CSchutzContainerWidget::tab_gewaehlt(bool agewaehlt)
{
    if (!agewaehlt) return 1;
    // lade_schutzliste only appends, so the old rows have to go first. Without a fault the list
    // then stays empty.
    const std::vector<CSchutzItem*> alle = fitems;
    for (CSchutzItem* item : alle) entferne_schutz_widget(item);
    fitems.clear();
    lade_schutzliste();
    return 0;
}

void CSchutzContainerWidget::setze_bearbeitbar(bool abearbeitbar)
{
    // Kept for rows made later too; erzeuge_schutz_item reads it.
    fbearbeitbar = abearbeitbar;
    for (CSchutzItem* item : fitems) item->setze_bearbeitbar(abearbeitbar);
    fkopf->setze_bearbeitbar(abearbeitbar);
}

void registriere_schutzstufen()
{
    gib_erfassungsseiten().erzeuge_schutzzeiten = [](QWidget* eltern, CErfassungsform*) -> CErfassungsseite* {
        // The page starts without rows and gets its fault later through zeige_stoerung.
        return new CSchutzContainerWidget(eltern, CQString("CSchutzContainerWidget"));
    };
}

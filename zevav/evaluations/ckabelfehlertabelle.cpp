/*
 * Counts cable faults in the medium-voltage network and shows them as a grid, with one row per
 * report year and one column per year of construction or per month. zaehle_kabelfehler filters the
 * faults and returns a sparse map keyed by row and column value. The widget builds its form with a
 * placeholder table and swaps it for its own table. It stays empty until setze_art chooses the
 * evaluation and starts the calculation, which fills the gaps of the map with zeros.
 */
#include "zevav/evaluations/ckabelfehlertabelle.h"

#include <algorithm>

#include "evaluations/chilfesystem.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/pixmaps.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/evaluations/tabellenfenster.h"

#include <QAbstractItemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>

namespace {
// Marks a year that was not entered. It also serves as the start value when the smallest year or
// value is searched, since it is larger than any value counted.
constexpr unsigned UNGESETZT = 99999999u;
constexpr int SPALTENBREITE = 40;
}  // namespace

namespace {
// 40 wide, wider where the heading would be cut in the table's font.
int spaltenbreite(const QWidget& tabelle, const QString& kopf)
{
    // The margin is added to the text width: a heading of 50 pixels gives 62, one of 20 pixels
    // stays at 40.
    return std::max(SPALTENBREITE, tabelle.fontMetrics().horizontalAdvance(kopf) + 12);
}
}  // namespace

// Returns the year of construction, or 0 if it is not known. Which field holds it depends on the
// customer version.
unsigned gib_kabelbaujahr(const CVDNFehlerort& ort)
{
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 24 || kv == 5) {
        const int32_t jahr = ort.gib_int3();
        // This field is signed. A negative number turned into unsigned would become a huge year,
        // so anything up to zero counts as unknown, as does the mark for unset.
        return jahr > 0 && jahr != static_cast<int32_t>(UNGESETZT) ? static_cast<unsigned>(jahr) : 0u;
    }
    const unsigned jahr = ort.gib_baujahrschaden(1);
    return jahr == UNGESETZT ? 0u : jahr;
}

// Counts fault locations, not faults: a fault with two cable locations of the same year adds two.
// The key is the report year with the year of construction for art 0, otherwise with the month.
CKabelfehlerZaehlung zaehle_kabelfehler(const std::vector<CStoerung*>& stoerungen, int art)
{
    CKabelfehlerZaehlung zaehlung;
    for (const CStoerung* st : stoerungen) {
        if (!st || !st->ist_mittelspannung()) continue;
        // A fault without a recorded cause is counted; only a known outside influence excludes it.
        if (st->gib_anlass1() && st->gib_anlass1()->ist_fremde_einwirkung()) continue;
        const unsigned jahr = st->gib_jahr();
        for (const CVDNFehlerort* fe : st->gib_fehlerorte()) {
            if (!fe || !fe->ist_kabel()) continue;
            const unsigned wert = art == 0 ? gib_kabelbaujahr(*fe)
                                           : static_cast<unsigned>(st->gib_monat_ta());
            // Unknown values are left out here, because the table draws a column for each year
            // between the smallest and the largest, and a 0 or the unset mark would stretch that
            // range enormously.
            if (wert == 0 || wert == UNGESETZT) continue;
            ++zaehlung[{jahr, wert}];
        }
    }
    return zaehlung;
}

CKabelfehlerTabelle::CKabelfehlerTabelle(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The form has to exist first: initialisiere_tabelle replaces a widget in its layout, and the
    // connections below need its buttons.
    baue_formular();
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) installEventFilter(hilfe);
    initialisiere_tabelle();
    connect(buttonCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(buttonAlles, &QPushButton::clicked, this, &CKabelfehlerTabelle::allesmarkieren);
    connect(buttonCopy, &QPushButton::clicked, this, &CKabelfehlerTabelle::copy);
}

CKabelfehlerTabelle::~CKabelfehlerTabelle()
{
    tabellenfenster::schliesse_mdi_fenster(fmdi_fenster);
    // Deleted here ahead of the other child widgets. A deleted child removes itself from its
    // parent, so Qt does not delete it a second time.
    delete ftabelle;
    ftabelle = nullptr;
}

void CKabelfehlerTabelle::baue_formular()
{
    setObjectName(QStringLiteral("CKabelfehlerTabelle"));
    resize(701, 350);
    setWindowTitle(tr("Auswertung Kabelfehleranzahl"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    fArtTextField = new QLabel(this);
    fArtTextField->setObjectName(QStringLiteral("fArtTextField"));
    fArtTextField->setWordWrap(false);
    fArtTextField->setText(tr("Art der Auswertung"));
    gridLayout->addWidget(fArtTextField, 0, 0);

    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout->addWidget(tableView, 1, 0);

    auto* hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    auto knopf = [this, hboxLayout](const char* name, const QString& text, const QString& kurz,
                                    bool autodefault) {
        return tabellenfenster::neuer_knopf(this, hboxLayout, name, text, kurz, autodefault);
    };
    buttonHelp = knopf("buttonHelp", tr("&Hilfe"), tr("Alt+H"), true);
    hboxLayout->addItem(new QSpacerItem(162, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonAlles = knopf("buttonAlles", tr("Markiere alles"), tr("Ctrl+A"), false);
    buttonCopy = knopf("buttonCopy", tr("Kopiere in Zwischenablage"), tr("Ctrl+C"), false);
    buttonCopy->setToolTip(tr("Ausgewählte Zeilen in Zwischenablage kopieren"));
    buttonCancel = knopf("buttonCancel", tr("&Schließen"), tr("Alt+S"), true);
    buttonCancel->setToolTip(tr("Auswertungsfenster schliessen"));
    gridLayout->addLayout(hboxLayout, 2, 0);
}

void CKabelfehlerTabelle::initialisiere_tabelle()
{
    buttonHelp->hide();
    tableView->hide();
    // The placeholder gives up its cell to the real table, which takes over row 1, column 0. It
    // remains a hidden child of the window.
    gridLayout->removeWidget(tableView);
    ftabelle = new CQTableView(this, 0);
    gridLayout->addWidget(ftabelle, 1, 0);
    ftabelle->setze_spaltenbreiten();
    ftabelle->verticalHeader()->show();
    // The rows stand for consecutive years, and their order comes from berechne_tabelle.
    ftabelle->setSortingEnabled(false);
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectItems);
    ftabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Recalculates at once, so a caller needs no further step. The value is 0 for the year of
// construction and 1 for the month.
void CKabelfehlerTabelle::setze_art(int art)
{
    fart = art;
    berechne_tabelle();
}

void CKabelfehlerTabelle::berechne_tabelle()
{
    fArtTextField->setText(
        fart == 0
            ? tr("Kabelfehleranzahl nach Berichtsjahr und Baujahr (nur Störungen ohne Fremde Einwirkung)")
            : tr("Kabelfehleranzahl nach Berichtsjahr und Störungsmonat (nur Störungen ohne Fremde Einwirkung)"));
    const CKabelfehlerZaehlung zaehlung = zaehle_kabelfehler(gib_alle_stoerungen(), fart);
    // With no hits the limits below would keep their start values, and there would be no range to
    // draw.
    if (zaehlung.empty()) return;
    unsigned jahr_min = UNGESETZT, jahr_max = 0, wert_min = UNGESETZT, wert_max = 0;
    for (const auto& eintrag : zaehlung) {
        jahr_min = std::min(jahr_min, eintrag.first.first);
        jahr_max = std::max(jahr_max, eintrag.first.first);
        wert_min = std::min(wert_min, eintrag.first.second);
        wert_max = std::max(wert_max, eintrag.first.second);
    }
    ftabelle->loesche_alles();
    std::vector<unsigned> spalten;
    if (fart == 1) {
        const QString monate[12] = {tr("Jän."), tr("Feber"), tr("März"), tr("April"), tr("Mai"), tr("Juni"),
                                    tr("Juli"), tr("Aug."), tr("Sep."), tr("Okt."), tr("Nov"), tr("Dez.")};
        // All twelve months get a column, whether they have faults or not, so the found range of
        // values is not used here.
        for (unsigned m = 1; m <= 12; ++m) {
            ftabelle->fuege_spalte_an(monate[m - 1], spaltenbreite(*ftabelle, monate[m - 1]));
            spalten.push_back(m);
        }
    } else {
        // Years without faults get a column too: hits in 1975 and 1978 give the four columns 1975
        // to 1978.
        for (unsigned j = wert_min; j <= wert_max; ++j) {
            const QString kopf = QStringLiteral("%1").arg(j, 0, 10);
            ftabelle->fuege_spalte_an(kopf, spaltenbreite(*ftabelle, kopf));
            spalten.push_back(j);
        }
    }
    for (int s = 0; s < static_cast<int>(spalten.size()); ++s)
        ftabelle->setze_spaltenausrichtung(s, Qt::AlignHCenter);
    // The rows have no gaps either; a report year without hits becomes a row of zeros.
    for (unsigned jahr = jahr_min; jahr <= jahr_max; ++jahr) {
        QList<QVariant> werte;
        // spalten holds the value of each column in the order the columns were added, so the cells
        // line up with their headings.
        for (unsigned wert : spalten) {
            const auto it = zaehlung.find({jahr, wert});
            werte.append(it == zaehlung.end() ? 0 : it->second);
        }
        // The model takes the row heading by index, so the year can be set only after the row has
        // been added.
        const int zeile = ftabelle->fuege_zeile_an(werte, false, false);
        if (QAbstractItemModel* modell = ftabelle->gib_datenmodell())
            modell->setHeaderData(zeile, Qt::Vertical, QStringLiteral("%1").arg(jahr, 0, 10));
    }
    ftabelle->passe_spaltenbreiten_an(true);
}

void CKabelfehlerTabelle::zeige_fenster()
{
    tabellenfenster::zeige_im_mdi_bereich(this, fmdi_fenster);
    // The window pointer may still be null after the call, and then there is nothing to resize.
    if (fmdi_fenster) fmdi_fenster->resize(700, 400);
}

void CKabelfehlerTabelle::allesmarkieren() { ftabelle->markiere_alles(); }

void CKabelfehlerTabelle::copy() { ftabelle->kopiere_auswahl(true); }

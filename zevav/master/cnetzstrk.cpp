/*
 * Lays out line lengths in two blocks side by side, overhead lines above and cables below, and for
 * capture mode 4 adds a pair of counts at the bottom. Every row is entered in fzeilen under its
 * code, which the show and read methods use. Lengths and counts share the same kind of line edit;
 * the difference lies in the validator and in the read method, gib_bestandswert for lengths and
 * gib_bestandsanzahl for counts.
 */
#include "zevav/master/cnetzstrk.h"

#include "zevav/master/bestandsseiten_hilfen.h"

#include "zevav/model/stationsarten.h"

#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cqlabel.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>

#include <algorithm>

using namespace bestandsseiten;

CNetzStrk::CNetzStrk(CNetzZeiger netz, QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), fnetz(std::move(netz))
{
    // Has to be settled before the rows are built, as it governs both the cable filter and the
    // count section. When true it also guarantees that fnetz is not null.
    fzaehler = fnetz && fnetz->fschema == E_SCHEMA_I;
    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout"));
    aussen->setContentsMargins(11, 11, 11, 11);
    aussen->setSpacing(6);
    fgitter = new QGridLayout();
    aussen->addLayout(fgitter, 0, 0);
    aussen->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    Freileitungen = kopf("Freileitungen", 0, 0, 6);
    mache_fett(Freileitungen);
    fvorjahrkoepfe.push_back(kopf("strk_vorjahr00", 1, 1));
    fjahrkoepfe.push_back(kopf("strk_jahr00", 1, 2));
    fvorjahrkoepfe.push_back(kopf("strk_vorjahr01", 1, 4));
    fjahrkoepfe.push_back(kopf("strk_jahr01", 1, 5));
    erzeuge_strk_zeile(9, 2, 0, false);
    erzeuge_strk_zeile(10, 2, 1, false);
    kopf("dummy", 3, 0);

    Kabel = kopf("Kabel", 4, 0, 6);
    mache_fett(Kabel);
    fvorjahrkoepfe.push_back(kopf("strk_vorjahr10", 5, 1));
    fjahrkoepfe.push_back(kopf("strk_jahr10", 5, 2));
    fvorjahrkoepfe.push_back(kopf("strk_vorjahr11", 5, 4));
    fjahrkoepfe.push_back(kopf("strk_jahr11", 5, 5));

    std::vector<int> kabel = gib_leitungsarten();
    // Low- and medium-voltage networks in capture mode 4 get no rows for the codes 14, 16 and 17;
    // a query for them then finds no row.
    if (fzaehler && fnetz->ist_ns_oder_ms())
        kabel.erase(std::remove_if(kabel.begin(), kabel.end(), [](int c) { return c == 14 || c == 16 || c == 17; }),
                    kabel.end());
    const int n = static_cast<int>(kabel.size());
    // Rounds half up so that the left block takes the odd cable: 5 kinds give int(3.0) = 3 on the
    // left and 2 on the right, 4 kinds give int(2.5) = 2 on each side.
    const int links = static_cast<int>(n * 0.5 + 0.5);
    for (int i = 0; i < n; ++i) {
        const bool rechts = i >= links;
        // The right block starts again at row 6. With 5 kinds, index 3 goes to row 6 + 3 - 3 = 6
        // in block 1.
        erzeuge_strk_zeile(static_cast<unsigned>(kabel[i]), 6 + (rechts ? i - links : i), rechts ? 1 : 0, false);
    }
    // First free row under the left block, which is never the shorter one. With links = 3 the
    // blank line is row 9, the title 10, the column heads 11 and the two counts 12.
    int zeile = 6 + links;
    if (fzaehler) {
        kopf("dummy", zeile++, 0);
        fanzahl = kopf("Anzahl [Drehstromsätze]", zeile++, 0, 6);
        mache_fett(fanzahl);
        fvorjahrkoepfe.push_back(kopf("strk_vorjahr20", zeile, 1));
        fjahrkoepfe.push_back(kopf("strk_jahr20", zeile, 2));
        fvorjahrkoepfe.push_back(kopf("strk_vorjahr21", zeile, 4));
        fjahrkoepfe.push_back(kopf("strk_jahr21", zeile, 5));
        ++zeile;
        erzeuge_strk_zeile(109, zeile, 0, true);
        erzeuge_strk_zeile(110, zeile, 1, true);
    }

    languageChange();
    resize(minimumSizeHint().expandedTo(QSize(500, 225)));
}

CNetzStrk::~CNetzStrk() = default;

// Creates a head label without text; languageChange supplies the text for the members and the two
// lists of year heads, while the "dummy" labels stay blank and act as spacing.
CQLabel* CNetzStrk::kopf(const char* name, int zeile, int spalte, int breite)
{
    auto* label = new CQLabel(this, CQString(name));
    fgitter->addWidget(label, zeile, spalte, 1, breite);
    return label;
}

// Each block takes three columns for title, previous year and input, so block 0 uses columns 0 to
// 2 and block 1 columns 3 to 5. The expanding spacer in column 6 is added with the right block
// alone.
void CNetzStrk::erzeuge_strk_zeile(unsigned code, int zeile, int block, bool ganzzahl)
{
    const int spalte = block * 3;
    CNetzStrkZeile z;
    z.w_label = new CQLabel(this, CQString("w_label"));
    z.w_label->setText(gib_leitungsart_text(static_cast<int>(code)));
    fgitter->addWidget(z.w_label, zeile, spalte);
    z.w_old_laenge = new CQLabel(this, CQString("w_old_laenge"));
    richte_vorjahresfeld_ein(z.w_old_laenge);
    setze_vorjahresaussehen(z.w_old_laenge);
    fgitter->addWidget(z.w_old_laenge, zeile, spalte + 1);
    z.w_laenge = new CLineEdit(this, CQString("w_laenge"));
    z.w_laenge->setMinimumSize(70, 20);
    // Lengths are shown and read with a point; a comma would read as 0.
    z.w_laenge->setze_dezimalpunkt_lassen(true);
    // Counts take whole numbers only: they are read back as whole numbers.
    z.w_laenge->setze_validator(new CDoubleValidator(0, 99999, ganzzahl ? 0 : 3, z.w_laenge));
    fgitter->addWidget(z.w_laenge, zeile, spalte + 2);
    if (block == 1)
        fgitter->addItem(new QSpacerItem(11, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), zeile, 6);
    fzeilen[code] = z;
    fcodes.push_back(code);
}

void CNetzStrk::languageChange()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CNetzStrk", text); };
    Freileitungen->setText(tr("Freileitungen [km]"));
    Kabel->setText(tr("Stromkreislänge Kabel [km]"));
    // The count title is created only for capture mode 4, hence the check.
    if (fanzahl) fanzahl->setText(tr("Anzahl [Drehstromsätze]"));
    for (CQLabel* k : fvorjahrkoepfe) k->setText(tr("Vorjahr"));
    for (CQLabel* k : fjahrkoepfe) k->setText(tr("Berichtsjahr"));
}

const CNetzStrkZeile* CNetzStrk::gib_zeile(unsigned code) const
{
    const auto it = fzeilen.find(code);
    return it == fzeilen.end() ? nullptr : &it->second;
}

// An unset value gives an empty text and a real 0 gives "0", so the two look different.
// QString::number writes a decimal point whatever the locale, matching what gib_bestandswert
// parses.
QString CNetzStrk::wert_text(double wert)
{
    if (wert == NICHT_GESETZT) return QString();
    // Enough digits that a stored length comes back unchanged.
    return QString::number(wert, 'g', 15);
}

void CNetzStrk::zeige_netzdaten(unsigned code, double wert)
{
    if (const CNetzStrkZeile* z = gib_zeile(code)) z->w_laenge->setze_text(CQString(wert_text(wert)));
}

void CNetzStrk::zeige_vorjahr(unsigned code, double wert)
{
    if (const CNetzStrkZeile* z = gib_zeile(code)) z->w_old_laenge->setText(wert_text(wert));
}

double CNetzStrk::gib_bestandswert(unsigned code) const
{
    const CNetzStrkZeile* z = gib_zeile(code);
    if (!z) return NICHT_GESETZT;
    const CQString text = z->w_laenge->gib_text();
    if (text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("0.")) return 0;
    return text.toDouble();
}

// Parses strictly as a decimal whole number: "12" gives 12, while "12.5" fails and gives 0 instead
// of being rounded.
int CNetzStrk::gib_bestandsanzahl(unsigned code) const
{
    const CNetzStrkZeile* z = gib_zeile(code);
    if (!z) return NICHT_GESETZT;
    const CQString text = z->w_laenge->gib_text();
    if (text.isEmpty() || text == QLatin1String("0")) return 0;
    bool ok = false;
    const int wert = text.toInt(&ok, 10);
    return ok ? wert : 0;
}

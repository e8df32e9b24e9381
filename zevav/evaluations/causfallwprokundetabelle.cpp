/*
 * Computes interruption frequency, duration and unavailability per network and year, and shows
 * them in a table window. setze_daten filters the chosen networks through waehle_auswertnetze and
 * stores the settings; berechne_tabelle packs them into an order for berechne_verfuegbarkeit and
 * formats the rows that come back. The calculation goes year by year: it gathers networks and
 * faults into collections, emits the network rows, then sum rows from the same collections. It
 * sets the thread's network selection before computing figures and withdraws it at the end, so the
 * order of these steps matters.
 */
#include "zevav/evaluations/causfallwprokundetabelle.h"

#include "evaluations/chilfesystem.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/pixmaps.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/evaluations/tabellenfenster.h"
#include "zevav/evaluations/verfuegbarkeit_netze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/netzliste.h"

#include <QAbstractItemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>

#include <exception>
#include <map>
#include <set>

// Decimals of the three figures; a frequency of a fraction per year needs
// more than the minutes do.
CVariableSteuer<unsigned int>& gib_sv_disqual_kommastellen_qu()
{
    // Created on the first call and then shared by all callers; the third figure, the
    // unavailability, starts with 2 decimals.
    static CVariableSteuer<unsigned int> variable("/Privat/Disqual/Kommastellen_Qu", 2u, "", "");
    return variable;
}

CVariableSteuer<unsigned int>& gib_sv_disqual_kommastellen_hu()
{
    // With 4 decimals a frequency of 0.0312 per year stays readable, where 2 would show 0.03.
    static CVariableSteuer<unsigned int> variable("/Privat/Disqual/Kommastellen_Hu", 4u, "", "");
    return variable;
}

CVariableSteuer<unsigned int>& gib_sv_disqual_kommastellen_tu()
{
    static CVariableSteuer<unsigned int> variable("/Privat/Disqual/Kommastellen_Tu", 2u, "", "");
    return variable;
}

namespace {

using CNetz = std::shared_ptr<CGGDatensatz>;
using Zeile = SVerfuegbarkeitszeile;

constexpr int ALLE_URSACHEN = 58;
constexpr int ALLE_STUFEN = 0;

QString tr_tabelle(const char* text)
{
    // Free functions have no tr() of their own. Using the class name as context puts their
    // messages under the same translation context as the widget's texts.
    return QCoreApplication::translate("CAusfallwproKundeTabelle", text);
}

void berechne_kennzahlen_roh(Zeile& z, const CQString& methode, const std::vector<CNetzZeiger>& netze,
                             const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int klasse);

// The three figures of the letter over networks, faults and period; a
// failure is logged and leaves the row at 0.
void berechne_kennzahlen(Zeile& z, const CQString& methode, const std::vector<CNetzZeiger>& netze,
                         const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int klasse)
{
    // The letter is set before the attempt, so a failed row still shows its method. Callers must
    // have filled jahr and netznummer already, because the error messages name the row by them.
    z.methode = methode;
    try {
        berechne_kennzahlen_roh(z, methode, netze, stoerungen, von, bis, klasse);
    } catch (const std::exception& e) {
        // All three are reset because the failure may come after some were assigned: if the
        // duration throws, the frequency is already in the row and would otherwise stand beside
        // zeros.
        z.hu = z.tu = z.qu = 0.0;
        CQCat::gib_instanz()->error(CQString(tr_tabelle("Kennzahlen von %1 %2 nicht berechnet: %3")
                                                 .arg(z.jahr)
                                                 .arg(z.netznummer, QString::fromLocal8Bit(e.what()))));
    } catch (...) {
        z.hu = z.tu = z.qu = 0.0;
        CQCat::gib_instanz()->error(
            CQString(tr_tabelle("Kennzahlen von %1 %2 nicht berechnet").arg(z.jahr).arg(z.netznummer)));
    }
}

void berechne_kennzahlen_roh(Zeile& z, const CQString& methode, const std::vector<CNetzZeiger>& netze,
                             const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis, int klasse)
{
    // The letter selects the weighting: b by power, c by stations, and everything else, so also a,
    // by customers. The duration functions take no networks, only faults, period and class.
    if (methode == QLatin1String("b")) {
        z.hu = gib_haeufigkeit_leistung(netze, stoerungen, von, bis, ALLE_STUFEN, klasse).first;
        z.tu = gib_dauer_leistung(stoerungen, von, bis, ALLE_STUFEN, klasse).first;
        z.qu = gib_nichtverfuegbarkeit_leistung(netze, stoerungen, von, bis, ALLE_STUFEN, klasse).first;
    } else if (methode == QLatin1String("c")) {
        z.hu = gib_haeufigkeit_stationen(netze, stoerungen, von, bis, ALLE_STUFEN, klasse).first;
        z.tu = gib_dauer_stationen(stoerungen, von, bis, ALLE_STUFEN, klasse).first;
        z.qu = gib_nichtverfuegbarkeit_stationen(netze, stoerungen, von, bis, ALLE_STUFEN, klasse).first;
    } else {
        z.hu = gib_haeufigkeit_kunden(netze, stoerungen, von, bis, ALLE_STUFEN, klasse).first;
        z.tu = gib_dauer_kunden(stoerungen, von, bis, ALLE_STUFEN, klasse).first;
        z.qu = gib_nichtverfuegbarkeit_kunden(netze, stoerungen, von, bis, ALLE_STUFEN, klasse).first;
    }
}

// Networks of a collection by key, in the order they joined.
struct SNetzmenge {
    std::vector<CNetzZeiger> netze;
    std::set<CSchluessel> schluessel;
    void nimm(const CNetz& netz)
    {
        if (schluessel.insert(netz->gib_schluessel_wert()).second) netze.push_back(netz);
    }
};

// One instance gathers a single year, another the whole period. A network is always in alle and in
// exactly one of mit_a and mit_methode; DISQUAL networks are in disqual as well. With method a,
// mit_methode stays empty and DISQUAL networks join mit_a.
struct SSammlung {
    SNetzmenge alle;
    SNetzmenge disqual;
    SNetzmenge mit_a;
    SNetzmenge mit_methode;
    CStoerungsmenge stoerungen;
    CStoerungsmenge ms_stoerungen;
};

// The sum rows' letters: "a" once a network was evaluated with it, then the
// chosen letter once a DISQUAL network was seen.
std::vector<CQString> summenbuchstaben(bool a_gesehen, bool disqual_gesehen, const CQString& methode)
{
    // Gives one or two letters. Ordinary and DISQUAL networks with method b give a and b; with
    // method a just a; DISQUAL networks alone give the chosen letter. Without any network the
    // chosen letter remains, so the result is never empty.
    std::vector<CQString> b{a_gesehen ? CQString("a") : methode};
    if (a_gesehen && disqual_gesehen && methode != QLatin1String("a")) b.push_back(methode);
    return b;
}

Zeile summenzeile(Zeile::EArt art, uint32_t jahr, const CQString& buchstabe, const SSammlung& s,
                  const CZeitVDN& von, const CZeitVDN& bis, int klasse)
{
    // jahr and netznummer are filled first because berechne_kennzahlen uses them in its error
    // messages. The fixed words in netznummer do not reach the table, which writes translated
    // labels according to art.
    Zeile z;
    z.art = art;
    z.jahr = jahr;
    z.netznummer = CQString(art == Zeile::EArt::gesamt ? "Gesamt" : "Summe");
    // The letter decides which networks and faults enter the sum. Letter c takes the DISQUAL
    // networks with medium-voltage faults only, the other letters use the full fault set of the
    // collection.
    if (buchstabe == QLatin1String("a"))
        berechne_kennzahlen(z, buchstabe, s.mit_a.netze, s.stoerungen, von, bis, klasse);
    else if (buchstabe == QLatin1String("c"))
        berechne_kennzahlen(z, buchstabe, s.disqual.netze, s.ms_stoerungen, von, bis, klasse);
    else
        berechne_kennzahlen(z, buchstabe, s.mit_methode.netze, s.stoerungen, von, bis, klasse);
    return z;
}

// The fault counts: VDN check status 1, relevant for the statistics and,
// unless asked for, no force majeure.
bool zaehlt(const CStoerung& st, bool hoehere_gewalt)
{
    return st.gib_pruefstatus_vdn() == 1 && st.ist_vdnrelevant(false) && (hoehere_gewalt || !st.ist_hoehere_gewalt());
}

}  // namespace

std::vector<std::shared_ptr<CGGDatensatz>> waehle_auswertnetze(const std::vector<std::shared_ptr<CGGDatensatz>>& netze,
                                                               const CQString& methode)
{
    std::vector<CNetz> gewaehlt;
    std::set<CSchluessel> gesehen;
    for (const CNetz& netz : netze) {
        if (!netz) continue;
        // A DISQUAL network needs a rated power unless method c is chosen, and this holds for
        // method a too. Any other network needs customers, whatever the method. A DISQUAL network
        // without rated power is thus kept for c and dropped for a and b.
        const bool bleibt = verfuegbarkeit::ist_disqual_netz(*netz)
                                ? methode == QLatin1String("c") || netz->hat_bemessungsscheinleistung()
                                : verfuegbarkeit::hat_kunden(*netz);
        // The key is entered only when the network qualifies, so a rejected record does not block
        // a later one with the same key.
        if (bleibt && gesehen.insert(netz->gib_schluessel_wert()).second) gewaehlt.push_back(netz);
    }
    return gewaehlt;
}

// Returns the rows in display order: networks of a year, its sums, and for several years a
// separator, with the overall rows last. Two networks with records in both years of a two-year
// period, one of them DISQUAL with method b, give 2 + 2 + 1 rows per year and 2 overall rows, 12
// in all. The networks in the order must not be null, which waehle_auswertnetze ensures.
std::vector<SVerfuegbarkeitszeile> berechne_verfuegbarkeit(const SVerfuegbarkeitsauftrag& a)
{
    std::vector<Zeile> zeilen;
    // An invalid, empty or reversed period and an empty choice end here, before the network
    // selection is touched.
    if (a.von.ist_ungueltig() || a.bis.ist_ungueltig() || !(a.von < a.bis) || a.netze.empty()) return zeilen;
    const int erstes = a.von.gib_jahr();
    const int letztes = a.bis.gib_jahr();
    const bool mehrjaehrig = erstes != letztes;
    // These two flags are not reset between years. Once a letter has appeared, the sum rows of
    // later years carry it too.
    bool a_gesehen = false;
    bool disqual_gesehen = false;
    SSammlung gesamt;
    int netzzeilen = 0;

    for (int jahr = erstes; jahr <= letztes; ++jahr) {
        // Only the first and last year are cut to the period. From 1 July 2020 to 31 March 2022,
        // 2020 starts on 1 July, 2021 runs in full and 2022 ends on 31 March.
        const CZeitVDN von = jahr == erstes ? a.von : CZeitVDN(1, 1, jahr, 0, 0, 0, 0);
        const CZeitVDN bis = jahr == letztes ? a.bis : CZeitVDN(31, 12, jahr, 23, 59, 59, 0);
        const verfuegbarkeit::CNetzNachSchluessel im_jahr =
            verfuegbarkeit::gib_netze_des_jahres(static_cast<uint32_t>(jahr));
        SSammlung s;
        std::vector<std::pair<CNetz, bool>> netze;  // record, DISQUAL network
        for (const CNetz& gewaehlt : a.netze) {
            // Figures come from the record of the year being computed, not from the chosen record.
            // A network without a record in this year gets no row for it.
            const auto it = im_jahr.find(verfuegbarkeit::im_jahr(gewaehlt->gib_schluessel_wert(), jahr));
            if (it == im_jahr.end() || !it->second) continue;
            const CNetz& r = it->second;
            // Records of one network chosen from different years lead to the same record here; it
            // is counted once.
            if (s.alle.schluessel.count(r->gib_schluessel_wert())) continue;
            // Judged on the chosen record, so its method stays the same in all years even if the
            // records of the years differ.
            const bool disqual = verfuegbarkeit::ist_disqual_netz(*gewaehlt);
            s.alle.nimm(r);
            if (disqual) {
                s.disqual.nimm(r);
                disqual_gesehen = true;
            } else {
                a_gesehen = true;
            }
            // Ordinary networks are always evaluated with a; the chosen method applies to DISQUAL
            // networks only.
            const bool mit_a = !disqual || a.methode == QLatin1String("a");
            (mit_a ? s.mit_a : s.mit_methode).nimm(r);
            // The overall collection is filled only when overall rows will be written; for a
            // single year the sum rows already cover the period.
            if (mehrjaehrig) {
                gesamt.alle.nimm(r);
                if (disqual) gesamt.disqual.nimm(r);
                (mit_a ? gesamt.mit_a : gesamt.mit_methode).nimm(r);
            }
            netze.emplace_back(r, disqual);
        }
        // Must come after the collecting loop and before the first figure. The selection holds for
        // the network rows and the sums of this year; without this call the figures would be
        // computed under the previous year's selection.
        setze_auswertungsnetze(s.alle.netze, false);

        for (const auto& [r, disqual] : netze) {
            // Faults of this network alone, for its own row. The same faults also go into the
            // collections of the year and, for several years, of the period.
            CStoerungsmenge eigene;
            for (CStoerung* st : r->gib_stoerungen(ALLE_URSACHEN)) {
                if (!st) continue;
                // Guarding each fault separately means that one that throws is logged and left out
                // while the remaining ones still count.
                try {
                    if (!zaehlt(*st, a.hoehere_gewalt)) continue;
                    // Asked before the first insert: if this call throws, the fault is in none of
                    // the sets, and network row and sums stay consistent.
                    const bool ms = st->ist_mittelspannung();
                    eigene.insert(st);
                    s.stoerungen.insert(st);
                    if (ms) s.ms_stoerungen.insert(st);
                    if (mehrjaehrig) {
                        gesamt.stoerungen.insert(st);
                        if (ms) gesamt.ms_stoerungen.insert(st);
                    }
                } catch (const std::exception& e) {
                    CQCat::gib_instanz()->error(CQString(tr_tabelle("Störung %1 nicht ausgewertet: %2")
                                                             .arg(st->gib_o(), QString::fromLocal8Bit(e.what()))));
                } catch (...) {
                    CQCat::gib_instanz()->error(CQString(tr_tabelle("Störung %1 nicht ausgewertet").arg(st->gib_o())));
                }
            }
            Zeile z;
            z.jahr = static_cast<uint32_t>(jahr);
            z.netznummer = r->gib_name();
            z.netzname = r->gib_beschreibung();
            const CQString buchstabe = disqual ? a.methode : CQString("a");
            // The network is evaluated on its own, with its own faults, under the selection of all
            // networks of the year.
            berechne_kennzahlen(z, buchstabe, {r}, eigene, von, bis, a.dauerklasse);
            zeilen.push_back(z);
            ++netzzeilen;
        }

        // Runs after the network loop because the sums need the complete fault sets of the year.
        for (const CQString& b : summenbuchstaben(a_gesehen, disqual_gesehen, a.methode))
            zeilen.push_back(summenzeile(Zeile::EArt::summe, static_cast<uint32_t>(jahr), b, s, von, bis, a.dauerklasse));
        if (mehrjaehrig) {
            // Follows every year, the last included, where it sets the overall rows apart.
            Zeile trenner;
            trenner.art = Zeile::EArt::trenner;
            zeilen.push_back(trenner);
        }
    }

    if (mehrjaehrig) {
        // The selection is widened from the last year's networks to those of the whole period
        // before the overall rows are computed.
        setze_auswertungsnetze(gesamt.alle.netze, false);
        // The whole period is annualised by its own length; no further share
        // of the last year.
        for (const CQString& b : summenbuchstaben(a_gesehen, disqual_gesehen, a.methode))
            zeilen.push_back(summenzeile(Zeile::EArt::gesamt, 0, b, gesamt, a.von, a.bis, a.dauerklasse));
    }
    // Withdraws the selection, so that later calculations on this thread do not run under the
    // networks of this one.
    setze_auswertungsnetze({}, true);
    // Counted separately because sum rows are written even for a year without networks, so an
    // empty row list would not reveal this case.
    if (netzzeilen == 0)
        CQCat::gib_instanz()->info(CQString(
            tr_tabelle("Verfügbarkeitskenngrößen: keines der gewählten Netze hat Daten im Zeitbereich %1 bis %2")
                .arg(a.von.gib_qdatetime().toString(QStringLiteral("dd.MM.yyyy")),
                     a.bis.gib_qdatetime().toString(QStringLiteral("dd.MM.yyyy")))));
    return zeilen;
}

// The form has to exist first: the following lines use its button, and initialisiere_tabelle
// replaces its table view. Clearing the button's text leaves the icon, with the tooltip from
// baue_formular as explanation.
CAusfallwproKundeTabelle::CAusfallwproKundeTabelle(QWidget* eltern) : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    baue_formular();
    buttonCancel->setIcon(gib_icon_exit());
    buttonCancel->setText(QString());
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) installEventFilter(hilfe);
    initialisiere_tabelle();
}

CAusfallwproKundeTabelle::~CAusfallwproKundeTabelle()
{
    tabellenfenster::schliesse_mdi_fenster(fmdi_fenster);
    // The table is a child of this widget. Deleting it here removes it from the parent's children,
    // so the base destructor does not delete it again.
    delete ftabelle;
    ftabelle = nullptr;
}

// Builds a grid of four rows, each spanning five columns: period, scheme line, table and buttons.
// The members it sets are used by the constructor and by initialisiere_tabelle.
void CAusfallwproKundeTabelle::baue_formular()
{
    setObjectName(QStringLiteral("CAusfallwproKundeTabelle"));
    resize(865, 381);
    setMinimumSize(860, 300);
    setWindowTitle(tr("Verfügbarkeitskenngrößen (DISQUAL)"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("groupBox16"));
    gruppe->setTitle(tr("Zeitbereich"));
    // Maximum keeps the group at its natural height, so extra window height goes to the table.
    gruppe->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* zeitraster = new QGridLayout(gruppe);
    zeitraster->setObjectName(QStringLiteral("gridLayout1"));
    zeitraster->setSpacing(6);
    zeitraster->setContentsMargins(11, 11, 11, 11);
    auto label = [gruppe](const char* name, const QString& text) {
        auto* l = new QLabel(gruppe);
        l->setObjectName(QString::fromLatin1(name));
        l->setText(text);
        return l;
    };
    zeitraster->addWidget(label("textLabel8", tr("von")), 0, 0);
    fvonDatumTextField = label("fvonDatumTextField", QString());
    fvonDatumTextField->setMaximumWidth(140);
    zeitraster->addWidget(fvonDatumTextField, 0, 1);
    zeitraster->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    zeitraster->addWidget(label("textLabel8_2", tr("bis")), 0, 3);
    fbisDatumTextField = label("fbisDatumTextField", QString());
    fbisDatumTextField->setMaximumWidth(140);
    zeitraster->addWidget(fbisDatumTextField, 0, 4);
    zeitraster->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    gridLayout->addWidget(gruppe, 0, 0, 1, 5);

    fschemaTextField = new QLabel(this);
    fschemaTextField->setObjectName(QStringLiteral("fschemaTextField"));
    fschemaTextField->setWordWrap(false);
    fschemaTextField->setText(tr("Schema:"));
    gridLayout->addWidget(fschemaTextField, 1, 0, 1, 5);

    // Holds the table's place in the grid until initialisiere_tabelle puts ftabelle in the same
    // cell.
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout->addWidget(tableView, 2, 0, 1, 5);

    auto* knoepfe = new QHBoxLayout();
    knoepfe->setSpacing(6);
    buttonHelp = tabellenfenster::neuer_knopf(this, knoepfe, "buttonHelp", tr("&Hilfe"), tr("Alt+H"), true);
    knoepfe->addItem(new QSpacerItem(290, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonAlles = tabellenfenster::neuer_knopf(this, knoepfe, "buttonAlles", tr("Markiere alles"), tr("Ctrl+A"), false);
    buttonCopy = tabellenfenster::neuer_knopf(this, knoepfe, "buttonCopy", tr("Kopiere in Zwischenablage"),
                                              tr("Ctrl+C"), false);
    buttonCopy->setToolTip(tr("Ausgewählte Zeilen in Zwischenablage kopieren"));
    buttonCancel = tabellenfenster::neuer_knopf(this, knoepfe, "buttonCancel", tr("Schließen"), QString(), true);
    buttonCancel->setToolTip(tr("Auswertungsfenster schließen"));
    buttonCancel->setDefault(true);
    gridLayout->addLayout(knoepfe, 3, 0, 1, 5);
}

void CAusfallwproKundeTabelle::initialisiere_tabelle()
{
    buttonHelp->hide();
    tableView->hide();
    // The plain view is hidden and taken out of the layout but stays a child of the widget, which
    // deletes it in the end.
    gridLayout->removeWidget(tableView);
    ftabelle = new CQTableView(this, 0);
    gridLayout->addWidget(ftabelle, 2, 0, 1, 5);
    struct SSpalte {
        const char* titel;
        int breite;
        int ausrichtung;
    };
    // The order of these seven columns must agree with the order in which berechne_tabelle lists
    // its values, and their number with its loop for separator rows.
    const SSpalte spalten[] = {
        {"Jahr", -2, Qt::AlignCenter},
        {"Netznummer", -1, Qt::AlignLeft | Qt::AlignVCenter},
        {"Netzname", -1, Qt::AlignLeft | Qt::AlignVCenter},
        {"DISQUAL-Methode", -1, Qt::AlignCenter},
        {"Unterbrechungshäufigkeit [1/a]", -2, Qt::AlignRight | Qt::AlignVCenter},
        {"Unterbrechungsdauer [min]", -2, Qt::AlignRight | Qt::AlignVCenter},
        {"Nichtverfügbarkeit [min/a]", -2, Qt::AlignRight | Qt::AlignVCenter},
    };
    int nr = 0;
    for (const SSpalte& s : spalten) {
        ftabelle->fuege_spalte_an(CQString(tr(s.titel)), s.breite);
        ftabelle->setze_spaltenausrichtung(nr++, s.ausrichtung);
    }
    ftabelle->setze_spaltenbreiten();
    ftabelle->horizontalHeader()->setStretchLastSection(false);
    ftabelle->horizontalHeader()->setSectionsMovable(false);
    ftabelle->verticalHeader()->show();
    ftabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ftabelle->setSelectionBehavior(QAbstractItemView::SelectItems);
    ftabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The row order carries meaning: sum rows belong to the networks above them, and sorting would
    // tear them apart.
    ftabelle->setSortingEnabled(false);
    const QVariant gitter = gib_einstellung(CQString("/Orvesta/Gitterlinien"), true);
    // Only a setting whose text is exactly 0 turns the grid off; any other value leaves it on.
    ftabelle->setShowGrid(gitter.toString() != QLatin1String("0"));
    connect(buttonCancel, &QPushButton::clicked, this, &CAusfallwproKundeTabelle::SchliessenSlot);
    connect(buttonAlles, &QPushButton::clicked, this, &CAusfallwproKundeTabelle::allesmarkieren);
    connect(buttonCopy, &QPushButton::clicked, this, &CAusfallwproKundeTabelle::copy);
}

void CAusfallwproKundeTabelle::setze_daten(std::vector<std::shared_ptr<CGGDatensatz>> anetze, const QDateTime& avon,
                                           const QDateTime& abis, CQString aschema, const bool& anaturkatastrophe,
                                           const bool& adisqualoriginal)
{
    fvon = avon;
    fbis = abis;
    // The letter decides which networks remain, so the filter has to run again whenever networks
    // or method change. The list may end up empty, which leads to the message at the end.
    fauswertnetze = waehle_auswertnetze(anetze, aschema);
    QString legende = tr("DISQUAL-Methode") + QStringLiteral("<BR><table border=\"0\">");
    legende += QStringLiteral("<tr><td>a = </td><td>") + tr("Kundenanzahlen") + QStringLiteral("</td></tr>");
    legende += QStringLiteral("<tr><td>b = </td><td>") + tr("Installierte Bemessungsscheinleistung") +
               QStringLiteral("</td></tr>");
    if (aschema == QLatin1String("c"))
        legende += QStringLiteral("<tr><td>c = </td><td>") + tr("Unterbrochene Umspannstationen") +
                   QStringLiteral("</td></tr>");
    legende += QStringLiteral("</table>");
    ftabelle->setToolTip(legende);
    fschema = aschema;
    // Starting from fresh values means that an invalid date does not leave the time of an earlier
    // call behind.
    fvon_vdn = CZeitVDN();
    fbis_vdn = CZeitVDN();
    if (fvon.isValid()) fvon_vdn.setze_qdatetime(fvon);
    if (fbis.isValid()) fbis_vdn.setze_qdatetime(fbis);
    fnaturkatastrophe = anaturkatastrophe;
    // This value becomes the duration class of the calculation. berechne_tabelle labels 4 as
    // interruptions from 3 minutes and 0 as from 1 second.
    fdisqual_grenze = adisqualoriginal ? 4 : 0;
    // A period that ends before it begins would give negative figures.
    if (fvon.isValid() && fbis.isValid() && fvon < fbis && !fauswertnetze.empty()) {
        berechne_tabelle();
        return;
    }
    fschemaTextField->setText(tr("Keine Ergebnisse vorhanden!"));
    CQCat::gib_instanz()->error(CQString("CAusfallwproKundeTabelle::setze_daten(): ") +
                                CQString(tr("Fehler in der Initialisierung!")));
}

void CAusfallwproKundeTabelle::berechne_tabelle()
{
    // Switched off again in the last line, so an early return added in between would have to do
    // the same.
    setze_wartecursor(true);
    fvonDatumTextField->setText(fvon.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    fbisDatumTextField->setText(fbis.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    QString schema = fdisqual_grenze == 4 ? tr("DISQUAL-original (VU ab 3 Minuten)") : tr("DISQUAL-ähnlich (VU ab 1 Sekunde)");
    // The chosen method is named in the scheme line only if at least one network is DISQUAL;
    // otherwise all rows use a and the letter would mislead.
    bool mit_disqual = false;
    for (const auto& netz : fauswertnetze) mit_disqual = mit_disqual || verfuegbarkeit::ist_disqual_netz(*netz);
    if (mit_disqual) schema += QStringLiteral(",  ") + tr("DISQUAL-Methode in MS") + QStringLiteral(" '") + fschema + "'";
    schema += QStringLiteral(",  ") + (fnaturkatastrophe ? tr("Berücksichtigung von") : tr("keine Berücksichtigung von")) +
              QStringLiteral(" ") +
              (ist_oesterreich_variante() ? tr("regional außergewöhnlichem Ereignis (RAE)") : tr("höherer Gewalt"));
    fschemaTextField->setText(schema);

    const auto stellen = [](const CVariableSteuer<unsigned int>& variable) {
        const unsigned n = variable.gib_wert();
        // Compared while still unsigned, so a huge setting cannot turn into a negative number of
        // places. 4 gives 4 and 10 gives 10, but 11 gives 0.
        return n <= 10 ? static_cast<int>(n) : 0;
    };
    const int stellen_qu = stellen(gib_sv_disqual_kommastellen_qu());
    const int stellen_hu = stellen(gib_sv_disqual_kommastellen_hu());
    const int stellen_tu = stellen(gib_sv_disqual_kommastellen_tu());

    SVerfuegbarkeitsauftrag auftrag;
    auftrag.netze = fauswertnetze;
    auftrag.von = fvon_vdn;
    auftrag.bis = fbis_vdn;
    auftrag.methode = fschema;
    auftrag.hoehere_gewalt = fnaturkatastrophe;
    auftrag.dauerklasse = fdisqual_grenze;
    fzeilen = berechne_verfuegbarkeit(auftrag);

    QAbstractItemModel* modell = ftabelle->gib_datenmodell();
    const QIcon durchschnitt = gib_icon(CQString("durchschnitt"), false);
    for (const Zeile& z : fzeilen) {
        QList<QVariant> werte;
        if (z.art != Zeile::EArt::trenner) {
            // Overall rows carry year 0, which is shown as an empty cell. The L in the format
            // applies the default locale: with a German one and 2 places, 12.5 appears as 12,50.
            werte << (z.art == Zeile::EArt::gesamt ? QString() : QStringLiteral("%1").arg(z.jahr, 0, 10))
                  << (z.art == Zeile::EArt::netz ? QString(z.netznummer)
                                                 : (z.art == Zeile::EArt::gesamt ? tr("Gesamt") : tr("Summe")))
                  << QString(z.netzname) << QString(z.methode) << QStringLiteral("%L1").arg(z.hu, 0, 'f', stellen_hu)
                  << QStringLiteral("%L1").arg(z.tu, 0, 'f', stellen_tu)
                  << QStringLiteral("%L1").arg(z.qu, 0, 'f', stellen_qu);
        } else {
            // A separator needs one empty text per column, seven as set up in
            // initialisiere_tabelle.
            for (int i = 0; i < 7; ++i) werte << QString();
        }
        // The returned row index also addresses the vertical header, where sum and overall rows
        // get their icon. Without a model the rows simply stay without it.
        const int zeile = ftabelle->fuege_zeile_an(werte, false, false);
        if (modell && (z.art == Zeile::EArt::summe || z.art == Zeile::EArt::gesamt))
            modell->setHeaderData(zeile, Qt::Vertical, durchschnitt, Qt::DecorationRole);
    }
    ftabelle->passe_spaltenbreiten_an(false);
    // A column sized by its heading widens where a cell would be cut.
    for (int spalte = 0; spalte < ftabelle->gib_spaltenzahl(); ++spalte) {
        // The result is the larger of the two widths. A column of 120 whose contents need 90 goes
        // back to 120, while one that needs 150 stays at 150.
        const int breite = ftabelle->columnWidth(spalte);
        ftabelle->resizeColumnToContents(spalte);
        if (ftabelle->columnWidth(spalte) < breite) ftabelle->setColumnWidth(spalte, breite);
    }
    setze_wartecursor(false);
}

void CAusfallwproKundeTabelle::zeige_fenster() { tabellenfenster::zeige_im_mdi_bereich(this, fmdi_fenster); }

void CAusfallwproKundeTabelle::allesmarkieren() { ftabelle->markiere_alles(); }

void CAusfallwproKundeTabelle::copy() { ftabelle->kopiere_auswahl(false); }

void CAusfallwproKundeTabelle::SchliessenSlot()
{
    // The surrounding frame is closed as well, if there is one: the window held in fmdi_fenster,
    // else a parent that is itself a sub-window. With neither, closing the widget is enough.
    close();
    if (fmdi_fenster) {
        tabellenfenster::schliesse_mdi_fenster(fmdi_fenster);
    } else if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Shown by the module in a sub-window of its own.
        rahmen->close();
    }
}

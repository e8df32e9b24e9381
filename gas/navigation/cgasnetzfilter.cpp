/*
 * Lets the user limit the gas module to chosen nets or to chosen years, with the candidates read
 * from the gas net table. The filter state lives in shared settings: an active flag, a type (0
 * none, 1 nets, 2 years) and two semicolon-separated lists. The dialog's slots write to these
 * settings at once, and the dialog keeps the values found on opening so that cancelling can put
 * them back. From the settings, aktualisiere_netzauswahl derives a process-wide set of net IDs,
 * which must be rebuilt after a list has changed and before the set is used.
 */
#include "gas/navigation/cgasnetzfilter.h"

#include "gas/cux_gas.h"
#include "gas/db/cgasdatabase.h"
#include "gas/db/gas_filtereinstellungen.h"
#include "gas/db/gasdb_hilfen.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/chilfesystem.h"
#include "zevav/app/netzfilter_auswahl.h"
#include "zevav/db/netzfilter.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "users/rechte/caclright.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Names the translation context explicitly, because the free functions here have no tr() of the
// dialog class.
QString tr_netzfilter(const char* text) { return QCoreApplication::translate("CGasNetzfilter", text); }

// The pressure-stage text of a stored key; empty for an empty key.
QString druckstufen_text(const CQString& kz)
{
    if (kz.isEmpty()) return QString();
    const int code = CGasmisc::gib_druckstufe_aus_kz(kz);
    if (code == 99) return gib_text_meldung();
    return CGasmisc::gib_druckstufe_text(code, true);
}

// The order must match the six column headers of the table and of the selection dialog. The net ID
// has to stay at index 5, where ClearSlot and the key column of NetzauswahlSlot read it back.
QStringList zeilenwerte(const Netzeintrag& e)
{
    return {e.jahr, e.evunummer, druckstufen_text(e.druckstufe), e.netznummer, e.name, QString::number(e.netzid)};
}

// Where the connection is missing or the statement fails: the log line, the
// wait cursor off.
struct SWartecursor {
    // Tied to the scope, so the early returns in lese_netze and lese_jahre also switch the cursor
    // back.
    SWartecursor() { setze_wartecursor(true); }
    ~SWartecursor() { setze_wartecursor(false); }
};

// Returns null after logging when there is no gas database or its connection is not open. A
// non-null result therefore also proves that gib_gas_datenbank() is not null, which lets the
// callers dereference it unchecked.
CCDataBase* offene_verbindung()
{
    CGasDataBase* db = gib_gas_datenbank();
    CCDataBase* v = db ? db->gib_verbindung() : nullptr;
    if (!gasdb::ist_offen(v)) {
        CQCat::gib_instanz()->error(CQString(tr_netzfilter("Datenbank ist nicht verbunden !")));
        return nullptr;
    }
    return v;
}

}  // namespace

// The ID comes last, so entries with equal texts but different IDs still give different strings.
// An entry with just year 2020 and ID 17 gives "2020;;;;;17". The ID is not padded: compared as
// text, 10 comes before 9.
QString Netzeintrag::gib_ordnungstext() const
{
    return QStringList{jahr, evunummer, druckstufe, netznummer, name, QString::number(netzid)}.join(
        QLatin1Char(';'));
}

// ---- settings and the gas net table

std::set<int>& CGasNetzfilter::gewaehlte_netze()
{
    // One set for the whole process, handed out by reference; it outlives the dialog, and callers
    // change it in place.
    static std::set<int> netze;
    return netze;
}

std::set<int> CGasNetzfilter::gib_filter_netze() { return gib_gas_netzfilter_netze(); }

std::set<int> CGasNetzfilter::gib_filter_jahre() { return gib_gas_netzfilter_jahre(); }

void CGasNetzfilter::setze_filter_netze(const CQString& text) { setze_gas_netzfilter_netztext(text); }

void CGasNetzfilter::setze_filter_aktiv(bool aktiv) { setze_gas_netzfilter_aktiv(aktiv); }

void CGasNetzfilter::aktualisiere_netzauswahl()
{
    // An inactive filter leaves the set as it is; it is not emptied.
    if (!ist_gas_netzfilter_aktiv()) return;
    std::set<int>& netze = gewaehlte_netze();
    netze.clear();
    if (gib_gas_netzfilter_typ() == 1) {
        netze = gib_filter_netze();
        return;
    }
    // Any type other than 1 is handled as a year filter, with one query per listed year. The IDs
    // come from the returned entries and not from ids, since ids also holds nets the user may not
    // read.
    for (const CQString& jahr : gib_listenelemente(CQString(gib_gas_netzfilter_jahrtext()))) {
        std::set<int> ids;
        for (const Netzeintrag& e : lese_netze(true, ids, jahr)) netze.insert(e.netzid);
    }
}

// Works in two modes. With sammeln, netzids is an output that receives the ID of each row read;
// without it, netzids is an input and only rows with a listed ID are kept. An empty jahr reads all
// years. The flag erfolg tells a failed read from a read that simply found nothing.
std::vector<Netzeintrag> CGasNetzfilter::lese_netze(bool sammeln, std::set<int>& netzids, const CQString& jahr,
                                                    bool* erfolg)
{
    SWartecursor cursor;
    if (erfolg) *erfolg = false;
    std::vector<Netzeintrag> liste;
    CCDataBase* v = offene_verbindung();
    if (!v) {
        // Without a database the chosen IDs stand alone.
        for (int id : netzids) {
            // Such an entry gives a table row with nothing but the ID, which is enough for
            // ClearSlot to remove it.
            Netzeintrag e;
            e.netzid = id;
            liste.push_back(e);
        }
        return liste;
    }
    CGasDataBase& db = *gib_gas_datenbank();
    QStringList spalten;
    // This order fixes the value indices used below: 0 ID, 1 year, 2 operator number, 3 net
    // number, 4 pressure stage, 5 name.
    for (unsigned int s : {e_gn_r_id, e_gn_i_jahr, e_gn_s_evunr, e_gn_s_netz_nr, e_gn_s_druckstufe, e_gn_s_netzname})
        spalten << db.gib_spaltenname(e_t_gasnetze, s);
    CQString sql(QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(QLatin1Char(',')), db.gib_tabellenname(e_t_gasnetze)));
    CSqlFelder werte;
    if (!jahr.isEmpty()) {
        // The year column holds numbers: a year that is none matches no net
        // (some servers would read its leading digits).
        bool zahl = false;
        // " 2020 " is read as 2020, while "2020a" fails and ends as a successful read with an
        // empty list.
        const int j = jahr.trimmed().toInt(&zahl, 10);
        if (!zahl) {
            if (erfolg) *erfolg = true;
            return liste;
        }
        sql += CQString(QStringLiteral(" WHERE %1=?").arg(db.gib_spaltenname(e_t_gasnetze, e_gn_i_jahr)));
        werte.binde(QVariant(j));
    }
    sql += CQString(";");
    CSqlAbfrage abfrage(sql, werte, v, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(tr_netzfilter("Fehler beim Zugriff auf Gas-Netzdaten")));
        return liste;
    }
    // Sorts the entries by the order of Netzeintrag and drops equal ones.
    std::set<Netzeintrag> eintraege;
    while (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 6, false);
        if (!abfrage.isValid() || !abfrage.value(0).isValid() || abfrage.value(0).isNull()) continue;
        const int id = abfrage.value(0).toInt();
        // Collected before the checks on year and read permission, so netzids can hold more IDs
        // than the list. NetzauswahlSlot depends on this: a net the user may not read still counts
        // as existing and is not struck from the stored filter.
        if (sammeln)
            netzids.insert(id);
        else if (!netzids.count(id))
            continue;
        const CQString jahrtext = CQString(QString(v->gib_text(abfrage.value(1))).trimmed());
        if (jahrtext.isEmpty() || !CAclRight::bdarf_lesen(id)) continue;
        Netzeintrag e;
        e.jahr = jahrtext;
        e.netzid = id;
        const CQString netznummer = CQString(QString(v->gib_text(abfrage.value(3))).trimmed());
        // Without a net number the operator, pressure stage and name stay empty even if the row
        // has them; only year and ID are shown.
        if (!netznummer.isEmpty()) {
            e.evunummer = CQString(QString(v->gib_text(abfrage.value(2))).trimmed());
            e.netznummer = netznummer;
            e.druckstufe = CQString(QString(v->gib_text(abfrage.value(4))).trimmed());
            e.name = CQString(QString(v->gib_text(abfrage.value(5))).trimmed());
        }
        eintraege.insert(e);
    }
    if (erfolg) *erfolg = true;
    liste.assign(eintraege.begin(), eintraege.end());
    return liste;
}

// The table has a row per net, so years repeat; the set reduces them to one each, in text order. A
// failed read gives the same empty set as an empty table.
std::set<QString> CGasNetzfilter::lese_jahre()
{
    SWartecursor cursor;
    std::set<QString> jahre;
    CCDataBase* v = offene_verbindung();
    if (!v) return jahre;
    CGasDataBase& db = *gib_gas_datenbank();
    const CQString sql(QStringLiteral("SELECT %1 FROM %2;")
                           .arg(db.gib_spaltenname(e_t_gasnetze, e_gn_i_jahr), db.gib_tabellenname(e_t_gasnetze)));
    CSqlAbfrage abfrage(sql, v, true);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(CQString(tr_netzfilter("Fehler beim Zugriff auf Gas-Netzdaten")));
        return jahre;
    }
    while (abfrage.next()) {
        if (!abfrage.value(0).isValid() || abfrage.value(0).isNull()) continue;
        const QString jahr = QString(v->gib_text(abfrage.value(0))).trimmed();
        if (!jahr.isEmpty()) jahre.insert(jahr);
    }
    return jahre;
}

// ---- dialog

CGasNetzfilter::CGasNetzfilter(QWidget* eltern, const CQString& name) : CDialog(eltern, name, Qt::WindowFlags())
{
    baue_formular();
    QString netze = gib_gas_netzfilter_netztext();
    // Repeated because one pass only halves a run of semicolons: "12;;;;15" becomes "12;;15" and
    // then "12;15".
    if (netze.contains(QStringLiteral(";;"))) {
        while (netze.contains(QStringLiteral(";;"))) netze.replace(QStringLiteral(";;"), QStringLiteral(";"));
        setze_gas_netzfilter_netztext(netze);
    }
    // Must be taken before the type is adjusted below and before FilterauswahlSlot runs, as both
    // overwrite the settings that AbbruchSlot restores.
    faktiv_beim_oeffnen = ist_gas_netzfilter_aktiv();
    ftyp_beim_oeffnen = gib_gas_netzfilter_typ();
    fnetze_beim_oeffnen = CQString(gib_gas_netzfilter_netztext());
    fjahre_beim_oeffnen = CQString(gib_gas_netzfilter_jahrtext());

    netzView->setSelectionBehavior(QAbstractItemView::SelectRows);
    netzView->horizontalHeader()->setStretchLastSection(false);
    netzView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    netzView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    netzView->verticalHeader()->setDefaultSectionSize(20);
    fmodell = new QStandardItemModel(0, 6, this);
    const char* koepfe[] = {"Jahr", "Netzbetreiber", "Druckstufe", "Nummer", "Name", "Netz-ID"};
    for (int i = 0; i < 6; ++i) fmodell->setHeaderData(i, Qt::Horizontal, tr(koepfe[i]), Qt::EditRole);
    fproxy = new QSortFilterProxyModel(this);
    // Keeps the proxy from re-sorting while fuelle_tabelle sets the cells one by one, when rows
    // are still half filled.
    fproxy->setDynamicSortFilter(false);
    fproxy->setSourceModel(fmodell);
    netzView->setModel(fproxy);
    netzView->setSortingEnabled(true);

    aktualisiere_netzauswahl();
    if (ist_gas_netzfilter_aktiv()) {
        // An active filter of type 0 fits no button; without this step the next line would select
        // the years.
        if (gib_gas_netzfilter_typ() == 0) setze_gas_netzfilter_typ(1);
        (gib_gas_netzfilter_typ() == 1 ? radioFilter2 : radioFilter3)->setChecked(true);
    } else {
        radioFilter1->setChecked(true);
    }
    connect(ButtonAbbruch, &QPushButton::clicked, this, &CGasNetzfilter::AbbruchSlot);
    connect(buttonSave, &QPushButton::clicked, this, &CGasNetzfilter::SaveSlot);
    connect(ButtonClear, &QPushButton::clicked, this, &CGasNetzfilter::ClearSlot);
    connect(buttonFilter, &QPushButton::clicked, this, &CGasNetzfilter::FilterSlot);
    connect(fNetzauswahlButton, &QPushButton::clicked, this, &CGasNetzfilter::NetzauswahlSlot);
    for (QRadioButton* knopf : {radioFilter1, radioFilter2, radioFilter3})
        connect(knopf, &QRadioButton::clicked, this, &CGasNetzfilter::FilterauswahlSlot);
    connect(buttonHelp, &QPushButton::clicked, this, &CGasNetzfilter::HilfeSlot);
    // The buttons are connected through clicked, which setChecked does not emit, so this call sets
    // the captions and fills the table the first time. It also writes type and flag back: an
    // inactive filter stored with type 1 becomes type 0.
    FilterauswahlSlot();
}

// Runs with a frame still set when the dialog was closed by its own buttons. The dialog is taken
// out of the frame first, because the frame deletes itself on closing and would take its content
// with it.
CGasNetzfilter::~CGasNetzfilter()
{
    if (funterfenster) {
        CQMdiSubWindow* fenster = funterfenster;
        funterfenster = nullptr;
        fenster->setWidget(nullptr);
        fenster->close();
    }
}

void CGasNetzfilter::baue_formular()
{
    setObjectName(QStringLiteral("GasNetzfilter"));
    resize(596, 361);
    baue_netzfilter_formular(this, "GasNetzfilter");
}

// The numbers are those of the stored filter type.
int CGasNetzfilter::gib_art() const
{
    if (radioFilter1->isChecked()) return 0;
    return radioFilter2->isChecked() ? 1 : 2;
}

// Type and active flag must be stored before fuelle_tabelle: it picks nets or years by the stored
// type, and the ID set is not rebuilt while the filter is inactive.
void CGasNetzfilter::FilterauswahlSlot()
{
    const int art = gib_art();
    const bool jahre = art == 2;
    setze_gas_netzfilter_typ(art);
    fNetzauswahlButton->setText(jahre ? tr("Auswahl Jahr") : tr("Netzauswahl"));
    setze_gas_netzfilter_aktiv(art > 0);
    ButtonClear->setText(jahre ? tr("Entfernen markierter Jahre") : tr("Entfernen markierter Netze"));
    textLabelTabelle->setText((jahre ? tr("Ausgewählte Jahre") : tr("Ausgewählte Netze")) + QStringLiteral(" :"));
    fuelle_tabelle();
}

void CGasNetzfilter::fuelle_tabelle()
{
    fmodell->removeRows(0, fmodell->rowCount());
    const auto setze = [this](int zeile, int spalte, const QString& text) {
        fmodell->setData(fmodell->index(zeile, spalte), text, Qt::EditRole);
    };
    if (gib_gas_netzfilter_typ() == 1) {
        for (int spalte = 1; spalte <= 5; ++spalte) netzView->showColumn(spalte);
        aktualisiere_netzauswahl();
        // A copy, because lese_netze takes a changeable reference; the shared set stays untouched.
        std::set<int> ids = gewaehlte_netze();
        for (const Netzeintrag& e : lese_netze(false, ids, CQString())) {
            const int zeile = fmodell->rowCount();
            fmodell->insertRow(zeile);
            const QStringList werte = zeilenwerte(e);
            for (int spalte = 0; spalte < 6; ++spalte) setze(zeile, spalte, werte[spalte]);
        }
    } else {
        for (int spalte = 1; spalte <= 5; ++spalte) netzView->hideColumn(spalte);
        // Sorts the years and drops repeats and empty fields: "2021;2020;;2021" shows 2020 and
        // 2021.
        std::set<QString> jahre;
        for (const QString& feld : gib_gas_netzfilter_jahrtext().split(QLatin1Char(';')))
            if (!feld.isEmpty()) jahre.insert(feld);
        for (const QString& jahr : jahre) {
            const int zeile = fmodell->rowCount();
            fmodell->insertRow(zeile);
            setze(zeile, 0, jahr);
        }
    }
    netzView->resizeColumnsToContents();
}

// Changes the stored list only; the table and the ID set follow when the caller refills them. The
// same holds for the three methods below.
void CGasNetzfilter::fuege_netz_hinzu(const CQString& netz)
{
    aendere_listeneintrag(gib_sv_gasnetzfilter_netze(), netz, true);
}

void CGasNetzfilter::entferne_netz(const CQString& netz)
{
    aendere_listeneintrag(gib_sv_gasnetzfilter_netze(), netz, false);
}

void CGasNetzfilter::fuege_jahr_hinzu(const CQString& jahr)
{
    aendere_listeneintrag(gib_sv_gasnetzfilter_jahre(), jahr, true);
}

void CGasNetzfilter::entferne_jahr(const CQString& jahr)
{
    aendere_listeneintrag(gib_sv_gasnetzfilter_jahre(), jahr, false);
}

std::unique_ptr<CNetzfilterAuswahl> CGasNetzfilter::erzeuge_auswahl(int spalten)
{
    return erzeuge_netzfilter_auswahl(spalten, this);
}

void CGasNetzfilter::NetzauswahlSlot()
{
    // One button serves both filters, so the stored type decides which selection opens.
    if (gib_gas_netzfilter_typ() == 2) {
        JahrauswahlSlot();
        return;
    }
    fauswahl = erzeuge_auswahl(6);
    if (!fauswahl) return;
    CNetzfilterAuswahl& auswahl = *fauswahl;
    auswahl.setze_mehrfachauswahl();
    auswahl.setze_titel(CQString(tr("Netzauswahl")));
    const char* koepfe[] = {"Jahr", "EVU-Nummer", "Nennspg.", "Nummer", "Name", "Netz ID"};
    for (int i = 0; i < 6; ++i) auswahl.setze_eintrag(i, CQString(tr(koepfe[i])), -1);
    auswahl.setze_tooltip(CQString(tr("Markieren der Netze durch Anklicken bzw. linke Maustaste und ziehen")));
    const std::set<int> vorher = gewaehlte_netze();
    std::set<int> gelesen;
    bool erfolg = false;
    const std::vector<Netzeintrag> eintraege = lese_netze(true, gelesen, CQString(), &erfolg);
    // Only a successful read may clean the list; after a failed one every chosen net would look
    // missing and the filter would be wiped. With 3, 7 and 9 chosen and 3, 9 and 12 read, "3;9;"
    // is stored.
    if (erfolg) {
        bool fehlt = false;
        QString bereinigt;
        for (int id : vorher) {
            if (gelesen.count(id))
                bereinigt += QString::number(id) + QLatin1Char(';');
            else
                fehlt = true;
        }
        if (fehlt) setze_filter_netze(CQString(bereinigt));
    }
    int erste = -1;
    for (const Netzeintrag& e : eintraege) {
        const bool markiert = vorher.count(e.netzid) > 0;
        const int position = auswahl.fuege_zeile_an(zeilenwerte(e), markiert);
        if (markiert && erste < 0) erste = position;
    }
    auswahl.setze_schluesselspalte(5);
    auswahl.passe_spalten_an();
    auswahl.waehle_zeile(erste);
    if (auswahl.fuehre_aus()) {
        // The returned keys are only added; taking a net out of the list is left to ClearSlot.
        for (const QString& id : auswahl.gib_schluessel()) fuege_netz_hinzu(CQString(id));
        fuelle_tabelle();
    }
    auswahl.loesche_zeilen();
}

void CGasNetzfilter::JahrauswahlSlot()
{
    fauswahl = erzeuge_auswahl(1);
    if (!fauswahl) return;
    CNetzfilterAuswahl& auswahl = *fauswahl;
    auswahl.setze_mehrfachauswahl();
    auswahl.setze_titel(CQString(tr("Auswahl Jahr")));
    auswahl.setze_eintrag(0, CQString(tr("Jahr")), -1);
    auswahl.setze_tooltip(CQString(tr("Markieren der Jahre durch Anklicken bzw. linke Maustaste und ziehen")));
    const CQString gespeichert(gib_gas_netzfilter_jahrtext());
    int erste = -1;
    // Unlike the nets, listed years that the table no longer contains stay in the stored list.
    for (const QString& jahr : lese_jahre()) {
        const bool markiert = ist_eintrag_gelistet(gespeichert, CQString(jahr));
        const int position = auswahl.fuege_zeile_an({jahr}, markiert);
        if (markiert && erste < 0) erste = position;
    }
    auswahl.passe_spalten_an();
    auswahl.zeige();
    auswahl.waehle_zeile(erste);
    if (auswahl.fuehre_aus()) {
        for (const QString& jahr : auswahl.gib_schluessel()) fuege_jahr_hinzu(CQString(jahr));
        fuelle_tabelle();
    }
    auswahl.loesche_zeilen();
}

void CGasNetzfilter::ClearSlot()
{
    const bool jahre = gib_gas_netzfilter_typ() > 1;
    const QItemSelectionModel* markierung = netzView->selectionModel();
    int markiert = 0;
    // Rows are counted in the proxy, since the view's selection refers to the sorted order.
    // Removing an entry changes only the settings, so the row numbers stay valid until the table
    // is refilled after the loop.
    for (int zeile = 0; zeile < fproxy->rowCount(); ++zeile) {
        if (!markierung || !markierung->isRowSelected(zeile, QModelIndex())) continue;
        ++markiert;
        const CQString text(fproxy->index(zeile, jahre ? 0 : 5).data().toString());
        if (text.isEmpty()) continue;
        if (jahre)
            entferne_jahr(text);
        else
            entferne_netz(text);
    }
    if (markiert == 0) {
        QMessageBox box(QMessageBox::Information, tr("Netzauswahl"), tr("Kein Netz ausgewählt !"),
                        QMessageBox::NoButton, this);
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
    }
    // Needed for the years: fuelle_tabelle rebuilds the ID set only for the net filter.
    aktualisiere_netzauswahl();
    fuelle_tabelle();
}

// The slots have already stored the settings, so only the ID set has to be brought up to date.
void CGasNetzfilter::SaveSlot()
{
    aktualisiere_netzauswahl();
    close();
}

void CGasNetzfilter::FilterSlot()
{
    // Comes first so that the ID set is current before the data is compared. The dialog still
    // exists after closing, since closeEvent only schedules its deletion.
    SaveSlot();
    if (CUX_Gas* modul = gib_gas_modul()) {
        modul->SlotNetzFilterStatus();
        modul->SlotDatenabgleich();
    }
}

// Restores before closing, because closeEvent has the module update its filter status, which
// should already meet the old values.
void CGasNetzfilter::AbbruchSlot()
{
    setze_gas_netzfilter_aktiv(faktiv_beim_oeffnen);
    setze_gas_netzfilter_typ(ftyp_beim_oeffnen);
    setze_gas_netzfilter_netztext(fnetze_beim_oeffnen);
    setze_gas_netzfilter_jahrtext(fjahre_beim_oeffnen);
    close();
}

void CGasNetzfilter::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString());
}

void CGasNetzfilter::closeEvent(QCloseEvent* ereignis)
{
    if (CUX_Gas* modul = gib_gas_modul()) modul->SlotNetzFilterStatus();
    CDialog::closeEvent(ereignis);
    // Deferred, so that a slot which called close() can still return into a living object; the
    // destructor then closes the frame.
    deleteLater();
}

void CGasNetzfilter::zeige_als_unterfenster()
{
    auto* fenster = new CQMdiSubWindow(0, nullptr);
    funterfenster = fenster;
    fenster->setWidget(this);
    fenster->setAttribute(Qt::WA_DeleteOnClose, true);
    // Closing the sub-window closes the dialog first.
    connect(fenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { funterfenster = nullptr; });
    connect(fenster, &CQMdiSubWindow::closeEvent_signal, this, [this] {
        // Cleared before close(), so that the destructor does not close a frame that is already
        // closing.
        funterfenster = nullptr;
        close();
    });
    // Without an MDI area the frame is still shown, just not inside one.
    if (QMdiArea* bereich = gib_mdi_bereich()) bereich->addSubWindow(fenster);
    zeige_statusmeldung(CQString(), 99999999);
    fenster->show();
    fenster->resize(fenster->minimumSizeHint());
    fenster->resize(600, 500);
}

/*
 * Lets the user edit the filter settings in a window. Choices are written to the settings at once,
 * not on saving, so cancel works by putting back the values the constructor kept. The radio
 * buttons set the type, the chooser adds entries and the clear button removes them, and after a
 * change the table is filled again from the settings. Work that reaches outside the dialog, such
 * as the chooser and the help, goes through replaceable service functions that may be unset.
 * Closing schedules the deletion of the dialog, and its destructor then closes a surrounding
 * sub-window.
 */
#include "zevav/db/netzfilter_dialog.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

#include <exception>
#include <set>

namespace {

// One set of services for the whole process, looked up at each use, so replacing it also affects a
// dialog that is already open.
SNetzfilterDialogDienste& dienste()
{
    static SNetzfilterDialogDienste d;
    return d;
}

// No exception leaves a slot: it is logged (a program error also reports
// itself) and the dialog goes on.
template <class F>
void sicher(const char* wo, F&& f) noexcept
{
    const CQString text(QStringLiteral("Exception in CNetzfilter::%1").arg(QLatin1String(wo)));
    try {
        f();
    } catch (CFehlerBasis& fehler) {
        fang_schlucke([&] { fang_protokolliere(fehler, text); });
    } catch (const std::exception& e) {
        fang_schlucke([&] { fang_logge(CQString(text + QStringLiteral(": ") + QString::fromUtf8(e.what()))); });
    } catch (...) {
        fang_schlucke([&] { fang_logge(text); });
    }
}

void rufe(const std::function<void()>& dienst)
{
    // Calling an empty std::function throws, so a service that is not set is passed over.
    if (dienst)
        dienst();
}

// One box with the single button "Ok".
void zeige_box(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(QCoreApplication::translate("CNetzfilter", "Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// Voltage text of a voltage-group code followed by " kV"; an unknown code
// gives the text of the undefined group.
QString nennspannung(const CQString& code)
{
    ESpannungsgruppe gruppe = E_SPG_NICHT_GESETZT;
    try {
        // Only CFehlerBasis is taken as an unknown code; other exceptions go on to the caller.
        gruppe = gib_vdn_spannungsgruppe(code.toStdString());
    } catch (CFehlerBasis&) {
        gruppe = E_SPG_NICHT_GESETZT;
    }
    return gib_spannung_text(gruppe) + QLatin1Char(' ') + QCoreApplication::translate("CNetzfilter", "kV");
}

}  // namespace

CNetzfilterAuswahl::~CNetzfilterAuswahl() = default;

void setze_netzfilter_dialog_dienste(const SNetzfilterDialogDienste& d) { dienste() = d; }
const SNetzfilterDialogDienste& gib_netzfilter_dialog_dienste() { return dienste(); }

CNetzfilter::CNetzfilter(QWidget* eltern, const CQString& name) : CDialog(eltern, name, Qt::WindowFlags())
{
    // Creates the widgets, so it has to come before everything below that uses netzView or the
    // buttons.
    baue_formular();

    CQStringSteuer& netze = gib_sv_privat_netzfilter_netze();
    CQString liste = netze.gib_qwert();
    if (liste.contains(QStringLiteral(";;"))) {
        // One replacement pass can leave new pairs behind: "1;;;;2" becomes "1;;2" and only then
        // "1;2", hence the loop.
        while (liste.contains(QStringLiteral(";;")))
            liste.replace(QStringLiteral(";;"), QStringLiteral(";"));
        netze.setze_qwert(liste);
    }
    // Taken before the code below touches type or flag, since both can change while the dialog is
    // only being opened. The list is kept in its tidied form, so cancel does not bring doubled
    // separators back.
    fgesichert_aktiv = ist_netzfilter_aktiv(false);
    fgesichert_typ = gib_netzfilter_typ();
    fgesichert_netze = liste;
    fgesichert_jahre = gib_sv_privat_netzfilter_jahre().gib_qwert();

    fmodell = new QStandardItemModel(0, fspalten, this);
    const char* koepfe[] = {"Jahr", "EVU-Nummer", "Nennspg.", "Nummer", "Name", "Netz-ID"};
    for (int i = 0; i < 6; ++i)
        fmodell->setHeaderData(i, Qt::Horizontal, tr(koepfe[i]), Qt::EditRole);
    fproxy = new QSortFilterProxyModel(this);
    // The table is filled cell by cell; without dynamic sorting the proxy does not sort again
    // after each cell.
    fproxy->setDynamicSortFilter(false);
    fproxy->setSourceModel(fmodell);
    // Must come before the calls on columns and headers: until the model is set the view has no
    // columns, and hiding one would have no effect.
    netzView->setModel(fproxy);
    netzView->setSortingEnabled(true);
    // Column 6 holds the mother id, which has no header text and is not shown.
    netzView->hideColumn(6);
    netzView->setSelectionBehavior(QAbstractItemView::SelectRows);
    fhorizontal = netzView->horizontalHeader();
    fhorizontal->setStretchLastSection(false);
    fhorizontal->setSectionResizeMode(QHeaderView::Interactive);
    fvertikal = netzView->verticalHeader();
    fvertikal->setSectionResizeMode(QHeaderView::Fixed);
    fvertikal->setDefaultSectionSize(20);

    // Guarded by itself, so a failure while reading networks still leaves a usable dialog.
    sicher("CNetzfilter", [] { make_netzid_list(); });

    if (ist_netzfilter_aktiv(false)) {
        // A filter that is on but has type 0 fits none of the buttons; it is treated as a network
        // filter.
        if (gib_netzfilter_typ() == NETZFILTER_KEIN)
            gib_sv_privat_netzfilter_netzfilter_typ().setze_wert(NETZFILTER_NETZE);
        (gib_netzfilter_typ() == NETZFILTER_NETZE ? radioFilter2 : radioFilter3)->setChecked(true);
    } else {
        radioFilter1->setChecked(true);
    }

    connect(ButtonAbbruch, &QPushButton::clicked, this, &CNetzfilter::AbbruchSlot);
    connect(buttonSave, &QPushButton::clicked, this, &CNetzfilter::SaveSlot);
    connect(ButtonClear, &QPushButton::clicked, this, &CNetzfilter::ClearSlot);
    connect(buttonFilter, &QPushButton::clicked, this, &CNetzfilter::FilterSlot);
    connect(fNetzauswahlButton, &QPushButton::clicked, this, &CNetzfilter::NetzauswahlSlot);
    for (QRadioButton* knopf : {radioFilter1, radioFilter2, radioFilter3})
        connect(knopf, &QRadioButton::clicked, this, &CNetzfilter::FilterauswahlSlot);
    connect(buttonHelp, &QPushButton::clicked, this, &CNetzfilter::HilfeSlot);

    // The facade is told that no filter is active while settings are being edited; FilterSlot
    // later passes on the real state.
    sicher("CNetzfilter", [] { CZevavFassade::gib_instanz().netzfilter_aktiv(false); });
    // Called by hand because setChecked does not emit clicked. It sets the captions, fills the
    // table and writes the type: with the filter off and a stored type 1, type 0 is written here,
    // while fgesichert_typ still holds 1 for cancel.
    FilterauswahlSlot();
}

CNetzfilter::~CNetzfilter()
{
    // Only after a close of the dialog: a dialog destroyed with its
    // sub-window leaves the sub-window alone.
    if (fgeschlossen && fsubfenster) {
        // The order matters: fenster->close() emits closeEvent_signal, whose handler would call
        // close() on this half-destroyed dialog. QObject removes the connections only in its own
        // destructor, which runs later, so they are cut here first.
        CQMdiSubWindow* fenster = fsubfenster;
        fsubfenster = nullptr;
        disconnect(fenster, nullptr, this, nullptr);
        sicher("~CNetzfilter", [] { rufe(dienste().netzfilter_status); });
        fenster->close();
    }
}

void CNetzfilter::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Netzfilter"));
    resize(602, 415);
    baue_netzfilter_formular(this, "CNetzfilter");
    netzView->setToolTip(tr("Netze durch Anklicken markieren") + QLatin1Char('\n') +
                         tr("Strg: weitere Netze") + QLatin1Char('\n') + tr("Shift: Bereich markieren"));
}

// Without an MDI area the dialog appears as a window of its own, and fsubfenster is not set here.
// Otherwise the sub-window becomes the parent of the dialog and deletes itself on close.
void CNetzfilter::zeige_fenster()
{
    QMdiArea* bereich = gib_mdi_bereich();
    if (!bereich) {
        show();
        return;
    }
    auto* fenster = new CQMdiSubWindow(0, nullptr);
    fenster->setWidget(this);
    fenster->setAttribute(Qt::WA_DeleteOnClose, true);
    fsubfenster = fenster;
    // Closing the sub-window closes the dialog first.
    connect(fenster, &CQMdiSubWindow::closeEvent_signal, this, [this] {
        // Cleared before close(), so the destructor does not try to close a sub-window that is
        // already closing.
        fsubfenster = nullptr;
        close();
    });
    bereich->addSubWindow(fenster);
    zeige_statusmeldung(CQString(), 99999999);
    fenster->show();
    fenster->resize(fenster->minimumSizeHint());
    fenster->resize(600, 500);
}

void CNetzfilter::closeEvent(QCloseEvent* ereignis)
{
    sicher("closeEvent", [] { rufe(dienste().netzfilter_status); });
    CDialog::closeEvent(ereignis);
    // Tells the destructor that the dialog was closed and not just destroyed along with its
    // parent.
    fgeschlossen = true;
    // Deletion waits for the event loop, so a slot that called close() can still finish. It also
    // means the dialog must be created with new.
    deleteLater();
}

// Row and column are those of the source model, not of the sorted proxy, so filling does not
// depend on the sorting in the view.
void CNetzfilter::setze_zelle(int zeile, int spalte, const QString& text)
{
    fmodell->setData(fmodell->index(zeile, spalte), text, Qt::EditRole);
}

void CNetzfilter::fuelle_tabelle()
{
    // For callers outside a guarded slot. Slots in this class call the inner function directly, so
    // that a failure ends the whole slot.
    sicher("fuelle_tabelle", [this] { fuelle_tabelle_intern(); });
}

void CNetzfilter::fuelle_tabelle_intern()
{
    // Removes the rows only; clearing the model would also drop the header texts.
    fmodell->removeRows(0, fmodell->rowCount());
    if (gib_netzfilter_typ() == NETZFILTER_NETZE) {
        // Undoes the hiding done for years, where only column 0 is used.
        for (int spalte = 1; spalte <= 5; ++spalte)
            netzView->showColumn(spalte);
        // Brings the id set up to the stored list before it is read, so entries just added or
        // removed show up. This works only while the filter is switched on.
        make_netzid_list();
        // A copy, because lese_netzliste may replace its content in a client; the check for mother
        // networks below uses the content after the read.
        std::set<int> ids = gib_netzid_liste();
        std::vector<SNetzlistenZeile> gezeigt;
        for (const CQString& text : lese_netzliste(false, CQString(), ids)) {
            const SNetzlistenZeile z = zerlege_netzlisten_zeile(text);
            const int zeile = fmodell->rowCount();
            fmodell->insertRow(zeile);
            // Seven texts in the column order of the model, so fspalten must not be larger than 7.
            // An empty voltage code stays empty here instead of showing the text of the undefined
            // group.
            const QString werte[] = {z.jahr, z.evunummer, z.xu.isEmpty() ? QString() : nennspannung(z.xu),
                                     z.netz_nr, z.beschr, z.netzid, z.virtid};
            for (int spalte = 0; spalte < fspalten; ++spalte)
                setze_zelle(zeile, spalte, werte[spalte]);
            gezeigt.push_back(z);
        }
        // Checked after the loop, so there is one warning for the whole table, however many
        // mothers are missing.
        if (fehlt_mutternetz(gezeigt, ids))
            zeige_box(this, QMessageBox::Warning, tr("Netzauswahl"),
                      tr("Im Filter fehlt das Mutternetz zu einem virtuellem Netz !"));
    } else {
        for (int spalte = 1; spalte <= 5; ++spalte)
            netzView->hideColumn(spalte);
        // The set sorts the years and drops repeated ones.
        std::set<CQString> jahre;
        for (const CQString& jahr : gib_listenelemente(gib_sv_privat_netzfilter_jahre().gib_qwert()))
            jahre.insert(jahr);
        for (const CQString& jahr : jahre) {
            const int zeile = fmodell->rowCount();
            fmodell->insertRow(zeile);
            setze_zelle(zeile, 0, jahr);
        }
    }
    netzView->resizeColumnsToContents();
}

void CNetzfilter::FilterauswahlSlot()
{
    sicher("FilterauswahlSlot", [this] {
        const int typ = radioFilter1->isChecked() ? NETZFILTER_KEIN
                        : radioFilter2->isChecked() ? NETZFILTER_NETZE
                                                    : NETZFILTER_JAHRE;
        const bool jahre = typ == NETZFILTER_JAHRE;
        // Type and flag must be written before the table is filled: the fill reads the type, and
        // make_netzid_list does nothing while the filter is off.
        gib_sv_privat_netzfilter_netzfilter_typ().setze_wert(typ);
        fNetzauswahlButton->setText(jahre ? tr("Auswahl Jahr") : tr("Netzauswahl"));
        setze_netzfilter_aktiv(typ > NETZFILTER_KEIN);
        ButtonClear->setText(jahre ? tr("Entfernen markierter Jahre") : tr("Entfernen markierter Netze"));
        textLabelTabelle->setText((jahre ? tr("Ausgewählte Jahre") : tr("Ausgewählte Netze")) +
                                  QStringLiteral(" :"));
        fuelle_tabelle_intern();
    });
}

void CNetzfilter::NetzauswahlSlot()
{
    sicher("NetzauswahlSlot", [this] { netzauswahl(); });
}

void CNetzfilter::JahrauswahlSlot()
{
    sicher("JahrauswahlSlot", [this] { jahrauswahl(); });
}

void CNetzfilter::netzauswahl()
{
    // One button serves both filters, with its caption set in FilterauswahlSlot, so the stored
    // type decides which chooser opens.
    if (gib_netzfilter_typ() == NETZFILTER_JAHRE) {
        jahrauswahl();
        return;
    }
    if (!dienste().auswahl)
        return;
    // The 6 matches the six columns given headings below; the chooser for years asks for 1.
    fauswahl = dienste().auswahl(6, this);
    if (!fauswahl)
        return;
    CNetzfilterAuswahl& auswahl = *fauswahl;
    auswahl.setze_mehrfachauswahl();
    auswahl.setze_titel(CQString(tr("Netzauswahl")));
    const char* koepfe[] = {"Jahr", "EVU-Nummer", "Nennspg.", "Nummer", "Name", "Netz ID"};
    for (int i = 0; i < 6; ++i)
        auswahl.setze_eintrag(i, CQString(tr(koepfe[i])), -1);
    auswahl.setze_tooltip(CQString(tr("Markieren der Netze durch Anklicken bzw. linke Maustaste und ziehen")));

    std::set<int> alle;
    // Copied before the stored list is tidied, so both the tidying and the marking below work on
    // the ids as they were when the chooser was opened.
    const std::set<int> filter = gib_netzid_liste();
    const std::set<CQString> zeilen = lese_netzliste(true, CQString(), alle);
    // Ids the database no longer knows drop out of the stored list; not
    // when no network came back at all (no answer, no database).
    if (!alle.empty()) {
        CQString bereinigt;
        bool fehlt = false;
        for (int id : filter) {
            // With filter {12, 17} and known ids {12, 30} the text becomes "12;" and 17 is lost.
            // In the server the known ids include networks the user may not read, so those stay
            // listed.
            if (alle.count(id))
                bereinigt += QString::number(id) + QLatin1Char(';');
            else
                fehlt = true;
        }
        // Written only if an id was dropped; otherwise the stored text keeps its own order and
        // spelling.
        if (fehlt)
            gib_sv_privat_netzfilter_netze().setze_qwert(bereinigt);
    }
    // Position of the first marked row as returned by the chooser, used to select it once shown;
    // -1 when nothing is marked.
    int erste = -1;
    for (const CQString& text : zeilen) {
        const SNetzlistenZeile z = zerlege_netzlisten_zeile(text);
        bool ok = false;
        const int id = z.netzid.toInt(&ok);
        const bool markiert = ok && filter.count(id) > 0;
        const int position = auswahl.fuege_zeile_an(
            {z.jahr, z.evunummer, nennspannung(z.xu), z.netz_nr, z.beschr, z.netzid}, markiert);
        if (markiert && erste < 0)
            erste = position;
    }
    // Column 5 carries the network id, the key that fuege_netz_hinzu stores.
    uebernimm_auswahl(auswahl, 5, erste, &fuege_netz_hinzu);
}

void CNetzfilter::jahrauswahl()
{
    if (!dienste().auswahl)
        return;
    fauswahl = dienste().auswahl(1, this);
    if (!fauswahl)
        return;
    CNetzfilterAuswahl& auswahl = *fauswahl;
    auswahl.setze_mehrfachauswahl();
    auswahl.setze_titel(CQString(tr("Auswahl Jahr")));
    auswahl.setze_eintrag(0, CQString(tr("Jahr")), -1);
    auswahl.setze_tooltip(CQString(tr("Markieren der Jahre durch Anklicken bzw. linke Maustaste und ziehen")));
    const CQString gespeichert = gib_sv_privat_netzfilter_jahre().gib_qwert();
    int erste = -1;
    for (const CQString& jahr : lese_jahrliste()) {
        // Marked by the stored text, since the id set holds networks and says nothing about single
        // years.
        const bool markiert = ist_eintrag_gelistet(gespeichert, jahr);
        const int position = auswahl.fuege_zeile_an({jahr}, markiert);
        if (markiert && erste < 0)
            erste = position;
    }
    uebernimm_auswahl(auswahl, 0, erste, &fuege_jahr_hinzu);
}

// Shared end of both choosers; they differ in the key column and in the function that stores a
// key.
void CNetzfilter::uebernimm_auswahl(CNetzfilterAuswahl& auswahl, int schluesselspalte, int erste,
                                    void (*hinzu)(const CQString&))
{
    auswahl.setze_schluesselspalte(schluesselspalte);
    auswahl.passe_spalten_an();
    auswahl.zeige();
    auswahl.waehle_zeile(erste);
    if (auswahl.fuehre_aus()) {
        // Keys are only added. An entry that was marked before and is now left out stays in the
        // list; removing is done by ClearSlot. Keys already listed are not stored twice.
        for (const QString& schluessel : auswahl.gib_schluessel())
            hinzu(CQString(schluessel));
        fuelle_tabelle_intern();
    }
    // Done after cancel as well, so the chooser does not keep the rows.
    auswahl.loesche_zeilen();
}

void CNetzfilter::ClearSlot()
{
    sicher("ClearSlot", [this] { entferne_markierte(); });
}

void CNetzfilter::entferne_markierte()
{
    const bool jahre = gib_netzfilter_typ() >= NETZFILTER_JAHRE;
    const QItemSelectionModel* auswahl = netzView->selectionModel();
    int markiert = 0;
    // Goes through the proxy because the selection belongs to the rows as sorted in the view.
    // Removing an entry changes only the settings, so the row numbers stay valid throughout the
    // loop.
    for (int zeile = 0; zeile < fproxy->rowCount(); ++zeile) {
        if (!auswahl || !auswahl->isRowSelected(zeile, QModelIndex()))
            continue;
        ++markiert;
        // The key is column 0 for years and column 5 for networks, the same columns the choosers
        // use.
        const CQString text(fproxy->index(zeile, jahre ? 0 : 5).data().toString());
        if (text.isEmpty())
            continue;
        if (jahre)
            entferne_jahr(text);
        else
            entferne_netz(text);
    }
    if (markiert == 0) {
        zeige_box(this, QMessageBox::Information, tr("Objektauswahl"), tr("Kein Objekt ausgewählt !"));
        return;
    }
    // Needed for the year filter, where filling the table does not rebuild the id set.
    make_netzid_list();
    fuelle_tabelle_intern();
}

// The settings are already written by the other slots; what remains is to rebuild the id set from
// them. A failure there is logged and the dialog closes all the same.
void CNetzfilter::SaveSlot()
{
    sicher("SaveSlot", [] { make_netzid_list(); });
    close();
}

void CNetzfilter::AbbruchSlot()
{
    sicher("AbbruchSlot", [this] {
        setze_netzfilter_aktiv(fgesichert_aktiv);
        // Written directly, because setze_netzfilter_typ would derive the flag from the type: a
        // filter saved as off with type 1 would come back switched on.
        gib_sv_privat_netzfilter_netzfilter_typ().setze_wert(fgesichert_typ);
        gib_sv_privat_netzfilter_netze().setze_qwert(fgesichert_netze);
        gib_sv_privat_netzfilter_jahre().setze_qwert(fgesichert_jahre);
    });
    close();
}

void CNetzfilter::FilterSlot()
{
    // Comes first so that the id set is rebuilt before the services below run. The dialog is
    // closed by then but not yet deleted, and the function that follows uses none of its members.
    SaveSlot();
    sicher("FilterSlot", [] {
        // Passes on the stored flag alone; whether the list has entries is not asked here.
        CZevavFassade::gib_instanz().netzfilter_aktiv(ist_netzfilter_aktiv(false));
        rufe(dienste().netzfilter_status);
        rufe(dienste().datenabgleich);
    });
}

void CNetzfilter::HilfeSlot()
{
    sicher("HilfeSlot", [] {
        // This service takes an argument, so rufe cannot be used and the test for an unset
        // function is made here.
        if (dienste().hilfe)
            dienste().hilfe(CQString());
    });
}

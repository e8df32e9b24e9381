#include "users/rechteseite/rechteseitendienste.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/rechte.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"
#include "users/rechte/caclright.h"
#include "users/rechteseite/seitenhilfen.h"
#include "users/rechteseite/rechteseite_intern.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>

#include <memory>
#include <set>

namespace rechteseite {

namespace {

const int kKeinWert = 99999999;

QString allgemein(const char* text) { return QCoreApplication::translate("", text); }

QList<QWidget*> xu_elemente(const CBasisRechte& seite)
{
    return {seite.flabel_spannung, seite.fspannung, seite.fs_spannung, seite.fe_spannung};
}

int jahr_der_box(const CBasisRechte& seite) { return seite.fjahr->currentText().toInt(); }

int xu_der_box(const CBasisRechte& seite)
{
    return seite.fmit_xu ? seite.fspannung->currentText().toInt() : kKeinWert;
}

// Distinct values, in text order, of the keys that pass the filter.
template <class Filter, class Wert>
std::set<QString> werte_der_schluessel(CBasisRechte& seite, Filter passt, Wert wert)
{
    std::set<QString> werte;
    for (const CBasisSchluessel* s : seite.gib_netzschluessel(false))
        if (s != nullptr && passt(*s)) werte.insert(wert(*s));
    return werte;
}

// Refills a selection box; the remembered text stays current when it is
// still offered. The box is enabled only with more than one entry.
void fuelle_box(QComboBox* box, const std::set<QString>& werte)
{
    const QString vorher = box->currentText();
    box->clear();
    for (const QString& wert : werte) box->addItem(wert);
    if (box->count() > 0) {
        const int pos = box->findText(vorher, Qt::MatchExactly | Qt::MatchCaseSensitive);
        box->setCurrentIndex(pos >= 0 ? pos : 0);
    }
    box->setEnabled(box->count() > 1);
}

void fuelle_netzbetreiber(CBasisRechte& seite)
{
    if (!seite.falle_netze) return;
    const int jahr = jahr_der_box(seite);
    fuelle_box(seite.fnetzbetreiber,
               werte_der_schluessel(
                   seite, [&](const CBasisSchluessel& s) { return gib_schluessel_jahr(s) == jahr; },
                   [](const CBasisSchluessel& s) { return gib_schluessel_evu(s); }));
}

void fuelle_xu(CBasisRechte& seite)
{
    if (!seite.falle_netze || !seite.fmit_xu) return;
    const int jahr = jahr_der_box(seite);
    const QString evu = seite.fnetzbetreiber->currentText();
    fuelle_box(seite.fspannung,
               werte_der_schluessel(
                   seite,
                   [&](const CBasisSchluessel& s) {
                       return gib_schluessel_jahr(s) == jahr && gib_schluessel_evu(s) == evu;
                   },
                   [](const CBasisSchluessel& s) {
                       return QStringLiteral("%1").arg(gib_schluessel_xu(s));
                   }));
}

void fuelle_nummern(CBasisRechte& seite)
{
    if (!seite.falle_netze) return;
    const int jahr = jahr_der_box(seite);
    const QString evu = seite.fnetzbetreiber->currentText();
    const int xu = xu_der_box(seite);
    fuelle_box(seite.fnummer,
               werte_der_schluessel(
                   seite,
                   [&](const CBasisSchluessel& s) {
                       return gib_schluessel_jahr(s) == jahr && gib_schluessel_evu(s) == evu &&
                              gib_schluessel_xu(s) == xu;
                   },
                   [](const CBasisSchluessel& s) { return gib_schluessel_nummer(s); }));
}

// Refills the box and gives the position of the entry it showed before;
// when it is gone, the box shows its first entry and 0 is given.
int fuelle_und_suche(CBasisRechte& seite, QComboBox* box, void (*fuelle)(CBasisRechte&))
{
    const QString vorher = box->currentText();
    fuelle(seite);
    const int pos = box->findText(vorher, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (pos >= 0) return pos;
    if (box->count() > 0) box->setCurrentIndex(0);
    return 0;
}

void zeige_gruppenposition(CBasisRechte& seite)
{
    const int pos = qMax(0, position_von(seite.fgruppen_ids, seite.fgruppen_id));
    if (pos < seite.fgruppe->count()) seite.fgruppe->setCurrentIndex(pos);
    if (pos < seite.fs_gruppe_auswahl->count()) seite.fs_gruppe_auswahl->setCurrentIndex(pos);
}

void fuelle_gruppen(CBasisRechte& seite)
{
    seite.fgruppen_ids.clear();
    seite.fgruppe->clear();
    seite.fs_gruppe_auswahl->clear();
    for (const CAclGroup& gruppe : gib_gruppenliste()) {
        seite.fgruppen_ids.append(gruppe.gib_id());
        seite.fgruppe->addItem(gruppe.gib_name());
        seite.fs_gruppe_auswahl->addItem(gruppe.gib_name());
    }
    zeige_gruppenposition(seite);
}

void fuelle_rechte(QComboBox* box)
{
    box->clear();
    for (int recht = 0; recht <= 3; ++recht) box->addItem(recht_name(recht));
    box->setCurrentIndex(0);
}

void setze_netzfelder(CBasisRechte& seite, const CBasisSchluessel& schluessel)
{
    const QString jahr = QStringLiteral("%1").arg(gib_schluessel_jahr(schluessel));
    setze_aktuellen_text(seite.fjahr, jahr);
    seite.fe_jahr->setText(jahr);
    const int xu = gib_schluessel_xu(schluessel);
    seite.fnetzbetreiber->clear();
    seite.fnetzbetreiber->addItem(gib_schluessel_evu(schluessel));
    seite.fnetzbetreiber->setCurrentIndex(0);
    seite.fspannung->clear();
    if (xu != kKeinWert) {
        seite.fspannung->addItem(QStringLiteral("%1").arg(xu));
        seite.fspannung->setCurrentIndex(0);
    }
    seite.fnummer->clear();
    seite.fnummer->addItem(gib_schluessel_nummer(schluessel));
    seite.fnummer->setCurrentIndex(0);
    seite.fe_evu->setText(gib_schluessel_evu(schluessel));
    if (xu != kKeinWert) seite.fe_spannung->setText(QStringLiteral("%1").arg(xu));
    seite.fe_nummer->setText(gib_schluessel_nummer(schluessel));
    seite.fgruppen_id = CBasisRechte::gib_letzte_gruppe();
    zeige_gruppenposition(seite);
    seite.frecht->setCurrentIndex(0);
    seite.fs_recht_auswahl->setCurrentIndex(0);
    synchronisiere_auswahl(seite);
}

// --- Selection chain

void jahr_slot(CBasisRechte& seite, const QString& text)
{
    if (seite.faktualisierung || text.isEmpty()) return;
    seite.fe_jahr->setText(seite.fjahr->currentText());
    seite.netzbetreiber_slot(fuelle_und_suche(seite, seite.fnetzbetreiber, fuelle_netzbetreiber));
}

void netzbetreiber_slot(CBasisRechte& seite, int pos)
{
    if (seite.faktualisierung || pos < 0 || pos >= seite.fnetzbetreiber->count()) return;
    seite.fe_evu->setText(seite.fnetzbetreiber->currentText());
    if (seite.fmit_xu) {
        seite.spannung_slot(fuelle_und_suche(seite, seite.fspannung, fuelle_xu));
    } else {
        seite.spannung_slot(-1);
    }
}

void spannung_slot(CBasisRechte& seite, int pos)
{
    if (seite.faktualisierung) return;
    if (seite.fmit_xu) {
        if (pos < 0 || pos >= seite.fspannung->count()) return;
        seite.fe_spannung->setText(seite.fspannung->currentText());
    }
    seite.nummer_slot(fuelle_und_suche(seite, seite.fnummer, fuelle_nummern));
}

void nummer_slot(CBasisRechte& seite, int pos)
{
    if (seite.faktualisierung || pos < 0 || pos >= seite.fnummer->count()) return;
    seite.fe_nummer->setText(seite.fnummer->currentText());
    const int jahr = jahr_der_box(seite);
    const QString evu = seite.fnetzbetreiber->currentText();
    const int xu = xu_der_box(seite);
    const QString nummer = seite.fnummer->itemText(pos);
    const int id = seite.gib_netz_id(jahr, evu, xu, nummer);
    if (id == -1) {
        melde_netz_fehlt(jahr, evu, xu, nummer);
        return;
    }
    seite.fnetz_id = id;
    synchronisiere_auswahl(seite);
}

void changeGroup(CBasisRechte& seite, int pos)
{
    if (pos >= 0 && pos < seite.fgruppen_ids.size()) seite.fgruppen_id = seite.fgruppen_ids.at(pos);
    synchronisiere_auswahl(seite);
}

// --- Table rows

void oeffne_kontextmenue(CBasisRechte& seite)
{
    CQMenu menue(&seite);
    auto* aktion = new CAction(gib_icon_minicross(), seitentext("Löschen"), &menue);
    aktion->setStatusTip(seitentext("Löschen Rechte-Eintrag"));
    aktion->setToolTip(seitentext("Netz-Recht Entfernen"));
    QObject::connect(aktion, &QAction::triggered, &seite, &CBasisRechte::delete_item_slot);
    menue.addAction(aktion);
    menue.exec(seite.ftabelle->gib_kontextposition());
}

void tabrowSelected(CBasisRechte& seite)
{
    const int zeile = erste_ausgewaehlte_zeile(seite);
    if (zeile >= 0) {
        seite.faktualisierung = true;
        seite.feintrag_id = zelle(seite, zeile, rs_id).toInt();
        seite.fgruppen_id = zelle(seite, zeile, rs_gid).toInt();
        seite.fnetz_id = zelle(seite, zeile, rs_nid).toInt();
        setze_aktuellen_text(seite.fjahr, zelle(seite, zeile, rs_jahr).toString());
        fuelle_netzbetreiber(seite);
        setze_aktuellen_text(seite.fnetzbetreiber, zelle(seite, zeile, rs_evu).toString());
        fuelle_xu(seite);
        if (seite.fmit_xu) setze_aktuellen_text(seite.fspannung, zelle(seite, zeile, rs_xu).toString());
        fuelle_nummern(seite);
        setze_aktuellen_text(seite.fnummer, zelle(seite, zeile, rs_nummer).toString());
        zeige_gruppenposition(seite);
        const int recht = recht_aus_name(zelle(seite, zeile, rs_recht).toString());
        const int rechtpos = recht >= 0 && recht < seite.frecht->count() ? recht : -1;
        seite.frecht->setCurrentIndex(rechtpos);
        seite.fs_recht_auswahl->setCurrentIndex(rechtpos);
        seite.fe_jahr->setText(zelle(seite, zeile, rs_jahr).toString());
        seite.fe_evu->setText(zelle(seite, zeile, rs_evu).toString());
        seite.fe_spannung->setText(zelle(seite, zeile, rs_xu).toString());
        seite.fe_nummer->setText(zelle(seite, zeile, rs_nummer).toString());
        setze_knoepfe(seite, true);
        seite.faktualisierung = false;
    }
    if (nimm_rechtsklick(seite.ftabelle) && seite.fdarf_bearbeiten) oeffne_kontextmenue(seite);
}

// --- Search

void schalte_suchfeld(QCheckBox* schalter, QWidget* feld)
{
    if (schalter->isChecked()) {
        feld->setEnabled(true);
        feld->setFocus();
    } else {
        feld->setEnabled(false);
    }
}

bool passt_zur_suche(const CBasisRechte& seite, int zeile)
{
    const struct {
        QCheckBox* schalter;
        int spalte;
        QString text;
    } kriterien[] = {
        {seite.fs_jahr, rs_jahr, seite.fe_jahr->text()},
        {seite.fs_evu, rs_evu, seite.fe_evu->text()},
        {seite.fs_spannung, rs_xu, seite.fe_spannung->text()},
        {seite.fs_nummer, rs_nummer, seite.fe_nummer->text()},
        {seite.fs_gruppe, rs_gruppe, seite.fs_gruppe_auswahl->currentText()},
        {seite.fs_recht, rs_recht, seite.fs_recht_auswahl->currentText()},
    };
    for (const auto& k : kriterien)
        if (k.schalter->isChecked() &&
            !zelle(seite, zeile, k.spalte).toString().contains(k.text, Qt::CaseSensitive))
            return false;
    return true;
}

void findEntries(CBasisRechte& seite)
{
    const bool eines = seite.fs_jahr->isChecked() || seite.fs_evu->isChecked() ||
                       seite.fs_spannung->isChecked() || seite.fs_nummer->isChecked() ||
                       seite.fs_gruppe->isChecked() || seite.fs_recht->isChecked();
    if (!eines) return;
    bool erste = true;
    for (int zeile = 0; zeile < zeilenanzahl(seite); ++zeile) {
        if (!passt_zur_suche(seite, zeile)) continue;
        seite.ftabelle->waehle_zeile(zeile, erste);
        erste = false;
    }
    if (!erste) tabrowSelected(seite);
}

// --- Building

QComboBox* neue_box(QWidget* eltern, const char* name)
{
    return new CComboBox(eltern, CQString(QString::fromLatin1(name)));
}

void erzeuge_reiter(CBasisRechte& seite)
{
    seite.ftabs = new QTabWidget(&seite);
    seite.gib_layout()->addWidget(seite.ftabs, 0, 0);

    auto* bearbeiten = new QWidget(seite.ftabs);
    QGridLayout* gitter = neues_gitter(bearbeiten);
    seite.flabel_jahr = new QLabel(seitentext("Jahr"), bearbeiten);
    seite.flabel_evu = new QLabel(seitentext("EVU"), bearbeiten);
    seite.flabel_spannung = new QLabel(seite.fxu_text, bearbeiten);
    seite.flabel_nummer = new QLabel(seitentext("Nummer"), bearbeiten);
    seite.flabel_gruppe = new QLabel(seitentext("Gruppe"), bearbeiten);
    seite.flabel_recht = new QLabel(seitentext("Recht"), bearbeiten);
    seite.fjahr = neue_box(bearbeiten, "jahr_ijahr");
    seite.fnetzbetreiber = neue_box(bearbeiten, "");
    seite.fspannung = neue_box(bearbeiten, "spg_ixu");
    seite.fnummer = neue_box(bearbeiten, "nummer_inetz");
    seite.fgruppe = neue_box(bearbeiten, "netz_igruppe");
    seite.frecht = neue_box(bearbeiten, "netz_irecht");
    seite.floeschen = new QPushButton(seitentext("Löschen"), bearbeiten);
    seite.fhinzufuegen = new QPushButton(seitentext("Hinzufügen"), bearbeiten);
    const QList<QLabel*> labels = {seite.flabel_jahr,   seite.flabel_evu,    seite.flabel_spannung,
                                   seite.flabel_nummer, seite.flabel_gruppe, seite.flabel_recht};
    const QList<QComboBox*> boxen = {seite.fjahr,   seite.fnetzbetreiber, seite.fspannung,
                                     seite.fnummer, seite.fgruppe,        seite.frecht};
    for (int spalte = 0; spalte < labels.size(); ++spalte) {
        gitter->addWidget(labels.at(spalte), 0, spalte);
        gitter->addWidget(boxen.at(spalte), 1, spalte);
        if (labels.at(spalte) != seite.flabel_spannung) labels.at(spalte)->setBuddy(boxen.at(spalte));
    }
    gitter->addWidget(seite.floeschen, 0, 6);
    gitter->addWidget(seite.fhinzufuegen, 1, 6);
    seite.ftabs->addTab(bearbeiten, seitentext("Bearbeiten"));

    auto* suchen = new QWidget(seite.ftabs);
    QGridLayout* sgitter = neues_gitter(suchen);
    seite.fs_jahr = new QCheckBox(seitentext("Jahr"), suchen);
    seite.fs_evu = new QCheckBox(seitentext("EVU"), suchen);
    seite.fs_spannung = new QCheckBox(seite.fxu_text, suchen);
    seite.fs_nummer = new QCheckBox(seitentext("&Nummer"), suchen);
    seite.fs_gruppe = new QCheckBox(seitentext("&Gruppe"), suchen);
    seite.fs_recht = new QCheckBox(seitentext("&Recht"), suchen);
    seite.fe_jahr = new QLineEdit(suchen);
    seite.fe_evu = new QLineEdit(suchen);
    seite.fe_spannung = new QLineEdit(suchen);
    seite.fe_nummer = new QLineEdit(suchen);
    seite.fs_gruppe_auswahl = neue_box(suchen, "netz_sgruppe");
    seite.fs_recht_auswahl = neue_box(suchen, "netz_srecht");
    seite.fsuchen = new QPushButton(seitentext("&Suchen"), suchen);
    const QList<QCheckBox*> schalter = {seite.fs_jahr,   seite.fs_evu,    seite.fs_spannung,
                                        seite.fs_nummer, seite.fs_gruppe, seite.fs_recht};
    const QList<QWidget*> felder = {seite.fe_jahr,   seite.fe_evu,            seite.fe_spannung,
                                    seite.fe_nummer, seite.fs_gruppe_auswahl, seite.fs_recht_auswahl};
    for (int spalte = 0; spalte < schalter.size(); ++spalte) {
        sgitter->addWidget(schalter.at(spalte), 0, spalte);
        sgitter->addWidget(felder.at(spalte), 1, spalte);
    }
    sgitter->addWidget(seite.fsuchen, 1, 6);
    seite.ftabs->addTab(suchen, seitentext("Suchen"));

    CBasisRechte* s = &seite;
    QObject::connect(seite.fjahr, &QComboBox::textActivated, s, &CBasisRechte::jahr_slot);
    QObject::connect(seite.fnetzbetreiber, QOverload<int>::of(&QComboBox::activated), s,
                     &CBasisRechte::netzbetreiber_slot);
    QObject::connect(seite.fspannung, QOverload<int>::of(&QComboBox::activated), s,
                     &CBasisRechte::spannung_slot);
    QObject::connect(seite.fnummer, QOverload<int>::of(&QComboBox::activated), s,
                     &CBasisRechte::nummer_slot);
    QObject::connect(seite.fgruppe, QOverload<int>::of(&QComboBox::activated), s,
                     &CBasisRechte::changeGroup);
    QObject::connect(seite.floeschen, &QPushButton::clicked, s, &CBasisRechte::delete_button_slot);
    QObject::connect(seite.fhinzufuegen, &QPushButton::clicked, s, &CBasisRechte::action_slot);
    QObject::connect(seite.fs_jahr, &QCheckBox::clicked, s, &CBasisRechte::toggleJahr);
    QObject::connect(seite.fs_evu, &QCheckBox::clicked, s, &CBasisRechte::toggleEVU);
    QObject::connect(seite.fs_spannung, &QCheckBox::clicked, s, &CBasisRechte::toggleXu);
    QObject::connect(seite.fs_nummer, &QCheckBox::clicked, s, &CBasisRechte::toggleNetz);
    QObject::connect(seite.fs_gruppe, &QCheckBox::clicked, s, &CBasisRechte::toggleGruppe);
    QObject::connect(seite.fs_recht, &QCheckBox::clicked, s, &CBasisRechte::toggleRecht);
    QObject::connect(seite.fsuchen, &QPushButton::clicked, s, &CBasisRechte::findEntries);
}

void erzeuge_tabelle(CBasisRechte& seite)
{
    seite.fmodell = new QStandardItemModel(0, rs_anzahl, &seite);
    seite.fsortierung = new QSortFilterProxyModel(&seite);
    seite.fsortierung->setSourceModel(seite.fmodell);
    seite.fsortierung->setDynamicSortFilter(false);
    seite.ftabelle = new CQTableView(&seite, rs_anzahl);
    seite.ftabelle->setze_modelle(seite.fmodell, seite.fsortierung);
    const char* const titel[rs_anzahl] = {"ID",  "NID",    "GID",    "Jahr",   "EVU",
                                          "EVU Name", "????", "Nummer", "Gruppe", "Recht"};
    for (int spalte = 0; spalte < rs_anzahl; ++spalte)
        seite.ftabelle->setze_spalte(spalte, seitentext(titel[spalte]), -1);
    seite.ftabelle->setze_rechtsklick_klickt(true);
    merke_rechtsklicks(seite.ftabelle);
    seite.gib_layout()->addWidget(seite.ftabelle, 1, 0);
    QObject::connect(seite.ftabelle, &QTableView::clicked, &seite, &CBasisRechte::tabrowSelected);
    QObject::connect(seite.ftabelle, &CQTableView::spacePressed, &seite,
                     &CBasisRechte::tabrowSpace_Pressed);
}

}  // namespace

// --- Shared operations

QString seitentext(const char* text) { return QCoreApplication::translate("CBasisRechte", text); }

int gib_sektor() { return static_cast<int>(gib_app_modus()); }

CQString gib_gruppenname(int gruppen_id)
{
    for (const CAclGroup& gruppe : gib_gruppenliste())
        if (gruppe.gib_id() == gruppen_id) return gruppe.gib_name();
    return CQString();
}

int position_von(const QList<int32_t>& ids, int id) { return ids.indexOf(id); }

void setze_aktuellen_text(QComboBox* box, const QString& text)
{
    if (auto* cbox = qobject_cast<CComboBox*>(box)) {
        cbox->setze_aktuellen_text(CQString(text));
        return;
    }
    const int pos = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (pos >= 0) box->setCurrentIndex(pos);
}

QVariant zelle(const CBasisRechte& seite, int zeile, int spalte)
{
    return seite.ftabelle->gib_zellwert(zeile, spalte);
}

int zeilenanzahl(const CBasisRechte& seite) { return seite.fsortierung->rowCount(); }

int erste_ausgewaehlte_zeile(const CBasisRechte& seite)
{
    QItemSelectionModel* auswahl = seite.ftabelle->selectionModel();
    if (auswahl == nullptr) return -1;
    int erste = -1;
    for (const QModelIndex& index : auswahl->selectedIndexes())
        if (erste < 0 || index.row() < erste) erste = index.row();
    return erste;
}

int haenge_zeile_an(CBasisRechte& seite, int stid, int netz_id, int grp_id, int recht,
                    bool auswaehlen)
{
    QList<QVariant> werte{stid, netz_id, grp_id};
    const CBasisSchluessel schluessel = seite.gib_schluessel(netz_id);
    if (ist_schluessel_leer(schluessel)) {
        for (int spalte = rs_jahr; spalte <= rs_nummer; ++spalte) werte << QString();
    } else {
        const int xu = gib_schluessel_xu(schluessel);
        werte << gib_schluessel_jahr(schluessel) << QString(gib_schluessel_evu(schluessel))
              << QString(seite.gib_netzbetreibername(netz_id))
              << (xu == kKeinWert ? QString() : QStringLiteral("%1").arg(xu))
              << QString(gib_schluessel_nummer(schluessel));
    }
    werte << QString(gib_gruppenname(grp_id)) << QString(recht_name(recht));
    return seite.ftabelle->fuege_zeile_an(werte, auswaehlen, false);
}

void setze_knoepfe(CBasisRechte& seite, bool gewaehlt)
{
    seite.fgewaehlt = gewaehlt;
    if (seite.floeschen == nullptr) return;
    if (seite.fdarf_bearbeiten) {
        seite.floeschen->setEnabled(gewaehlt);
        seite.fhinzufuegen->setEnabled(true);
    }
    seite.fhinzufuegen->setText(gewaehlt ? seitentext("Ändern") : seitentext("Hinzufügen"));
}

void synchronisiere_auswahl(CBasisRechte& seite)
{
    if (seite.ftabelle == nullptr) return;
    const QString gruppe = seite.fgruppe->currentText();
    bool gefunden = false;
    for (int zeile = 0; zeile < zeilenanzahl(seite); ++zeile) {
        if (zelle(seite, zeile, rs_nid).toInt() != seite.fnetz_id ||
            zelle(seite, zeile, rs_gruppe).toString() != gruppe)
            continue;
        seite.feintrag_id = zelle(seite, zeile, rs_id).toInt();
        seite.ftabelle->waehle_zeile(zeile, true);
        gefunden = true;
        break;
    }
    setze_knoepfe(seite, gefunden);
}

}  // namespace rechteseite

using namespace rechteseite;

void CRechteseitenDienste::baue_formular(CBasisRechte& seite)
{
    erzeuge_reiter(seite);
    erzeuge_tabelle(seite);
    fuelle_gruppen(seite);
    seite.fgruppen_id = seite.fgruppen_ids.isEmpty() ? -1 : seite.fgruppen_ids.first();
    CBasisRechte::setze_letzte_gruppe(seite.fgruppen_id);
    zeige_gruppenposition(seite);
    fuelle_rechte(seite.frecht);
    fuelle_rechte(seite.fs_recht_auswahl);
}

void CRechteseitenDienste::fuehre_aus(CBasisRechte& seite, ERechteAktion aktion,
                                      const QString& text, int zahl, const QModelIndex*)
{
    if (seite.ftabelle == nullptr) return;
    switch (aktion) {
    case ERechteAktion::action_slot: action_slot(seite); break;
    case ERechteAktion::addEntry: addEntry(seite); break;
    case ERechteAktion::changeEntry: changeEntry(seite); break;
    case ERechteAktion::jahr_slot: jahr_slot(seite, text); break;
    case ERechteAktion::netzbetreiber_slot: netzbetreiber_slot(seite, zahl); break;
    case ERechteAktion::spannung_slot: spannung_slot(seite, zahl); break;
    case ERechteAktion::nummer_slot: nummer_slot(seite, zahl); break;
    case ERechteAktion::changeGroup: changeGroup(seite, zahl); break;
    case ERechteAktion::tabrowSelected:
    case ERechteAktion::tabrowSpace_Pressed: tabrowSelected(seite); break;
    case ERechteAktion::toggleJahr: schalte_suchfeld(seite.fs_jahr, seite.fe_jahr); break;
    case ERechteAktion::toggleEVU: schalte_suchfeld(seite.fs_evu, seite.fe_evu); break;
    case ERechteAktion::toggleXu: schalte_suchfeld(seite.fs_spannung, seite.fe_spannung); break;
    case ERechteAktion::toggleNetz: schalte_suchfeld(seite.fs_nummer, seite.fe_nummer); break;
    case ERechteAktion::toggleGruppe:
        schalte_suchfeld(seite.fs_gruppe, seite.fs_gruppe_auswahl);
        break;
    case ERechteAktion::toggleRecht:
        schalte_suchfeld(seite.fs_recht, seite.fs_recht_auswahl);
        break;
    case ERechteAktion::findEntries: findEntries(seite); break;
    case ERechteAktion::delete_item_slot: delete_item_slot(seite); break;
    case ERechteAktion::delete_button_slot: delete_button_slot(seite); break;
    }
}

void CRechteseitenDienste::load(CBasisRechte& seite, int netz_id, const CBasisSchluessel& schluessel)
{
    if (seite.ftabelle == nullptr) return;
    seite.fjahr->clear();
    seite.ftabelle->loesche_alle_zeilen();
    if (netz_id == -1) {
        seite.falle_netze = true;
        std::set<int> jahre;
        for (const CBasisSchluessel* s : seite.gib_netzschluessel(true))
            if (s != nullptr) jahre.insert(gib_schluessel_jahr(*s));
        for (int jahr : jahre) seite.fjahr->addItem(QStringLiteral("%1").arg(jahr));
        if (seite.fjahr->count() > 0) seite.fjahr->setCurrentIndex(seite.fjahr->count() - 1);
    } else {
        seite.falle_netze = false;
        seite.fjahr->addItem(QStringLiteral("%1").arg(gib_schluessel_jahr(schluessel)));
        seite.fjahr->setCurrentIndex(0);
    }
    seite.fjahr->setEnabled(seite.fjahr->count() > 1);
    seite.fs_jahr->setChecked(seite.falle_netze);
    seite.fs_gruppe->setChecked(!seite.falle_netze);

    CBVDataBase* datenbank = gib_bv_datenbank();
    CCDataBase* verbindung = datenbank != nullptr ? datenbank->gib_ccdb() : nullptr;
    if (verbindung != nullptr) {
        const bool mit_ids = verbindung->gib_sql_debug() >= 1;
        for (int spalte : {rs_id, rs_nid, rs_gid}) seite.ftabelle->setColumnHidden(spalte, !mit_ids);
        if (gib_bv_anzahl_records(e_t_access) > 0) {
            const CQString sql = CAclRight::gib_select_rechte(seite.falle_netze, netz_id);
            CSqlAbfrage abfrage(sql, verbindung, true);
            if (!abfrage.isActive()) {
                zeige_sql_fehler(abfrage, sql, CBasisRechte::klassen_id(), CQString("load"),
                                 datenbank->gib_tabellenname(e_t_access));
                zeige_kritisch(&seite, gib_programmname(),
                               seitentext("Fehler beim Zugriff auf auf Rechtetabelle !"));
                return;
            }
            const int sektor = gib_sektor();
            bool erste = true;
            int anzahl = 0;
            int nr = 0;
            for (;;) {
                bool weiter = false;
                bool ok = false;
                std::unique_ptr<CAclRight> recht(
                    CAclRight::lese_record(abfrage, nullptr, weiter, ok, anzahl, nr));
                if (!weiter) break;
                if (!recht || !ok || recht->gib_typ() != sektor) continue;
                if (erste) {
                    seite.feintrag_id = recht->gib_stid();
                    seite.fgruppen_id = recht->gib_grp_id();
                    seite.fnetz_id = recht->gib_netz_id();
                    erste = false;
                }
                if (seite.ist_netz(recht->gib_netz_id()))
                    haenge_zeile_an(seite, recht->gib_stid(), recht->gib_netz_id(),
                                    recht->gib_grp_id(), recht->gib_acright(), false);
            }
        }
    }
    if (!seite.falle_netze) {
        setze_netzfelder(seite, schluessel);
        seite.fnetz_id = netz_id;
    }
    seite.ftabelle->resizeColumnsToContents();
    seite.ftabelle->setze_sortierindikator(-1);
}

void CRechteseitenDienste::aktualisiere(CBasisRechte& seite)
{
    if (seite.ftabelle == nullptr) return;
    QString text = QStringLiteral("?--?");
    seite.fmit_xu = true;
    switch (gib_sektor()) {
    case 0: text = allgemein("Spg"); break;
    case 1: text = allgemein("Druck"); break;
    case 2:
        seite.fmit_xu = seite.mit_druckstufe();
        text = allgemein("Druck");
        break;
    case 3:
    case 4: seite.fmit_xu = false; break;
    default: break;
    }
    for (QWidget* w : xu_elemente(seite)) w->setVisible(seite.fmit_xu);
    seite.ftabelle->setColumnHidden(rs_xu, !seite.fmit_xu);
    seite.fxu_text = text;
    seite.flabel_spannung->setText(text);
    seite.fs_spannung->setText(text);
    seite.fmodell->setHeaderData(rs_xu, Qt::Horizontal, text, Qt::EditRole);
    if (seite.falle_netze) load(seite, -1, CBasisSchluessel());
    fuelle_gruppen(seite);
    if (seite.fjahr->count() == 0)
        synchronisiere_auswahl(seite);
    else
        seite.jahr_slot(seite.fjahr->currentText());
    seite.setze_netzverwaltung_schreibberechtigung(true);
}

void CRechteseitenDienste::setze_schreibberechtigung(CBasisRechte& seite, bool)
{
    if (seite.ftabelle == nullptr) return;
    const QList<QComboBox*> netzboxen = {seite.fjahr, seite.fnetzbetreiber, seite.fspannung,
                                         seite.fnummer};
    const QList<QWidget*> netzsuche = {seite.fe_jahr, seite.fe_evu,      seite.fe_spannung,
                                       seite.fe_nummer, seite.fs_jahr, seite.fs_evu,
                                       seite.fs_spannung, seite.fs_nummer};
    for (QComboBox* box : netzboxen) box->setEnabled(seite.falle_netze && box->count() > 1);
    for (QWidget* w : netzsuche) w->setEnabled(seite.falle_netze);
    for (QWidget* w : QList<QWidget*>{seite.fs_gruppe, seite.fs_recht, seite.fs_gruppe_auswahl,
                                      seite.fs_recht_auswahl, seite.fsuchen})
        w->setEnabled(true);
    seite.fdarf_bearbeiten = CAclRight::darf_rechte_verwalten();
    if (seite.fdarf_bearbeiten) {
        setze_knoepfe(seite, seite.fgewaehlt);
        seite.fgruppe->setEnabled(true);
        seite.frecht->setEnabled(true);
    } else {
        for (QWidget* w : QList<QWidget*>{seite.fgruppe, seite.frecht, seite.floeschen,
                                          seite.fhinzufuegen})
            w->setEnabled(false);
    }
}

bool CRechteseitenDienste::pruefe_evu_recht(const CQString& evu, bool schreiben,
                                            const CQString& jahr)
{
    return rechteseite::pruefe_evu_recht(evu, schreiben, jahr);
}

bool CRechteseitenDienste::kopiere_netzrechte(int quelle, int ziel)
{
    return rechteseite::kopiere_netzrechte(quelle, ziel);
}

void registriere_rechteseitendienste()
{
    setze_rechtedienste(std::make_shared<CRechteseitenDienste>());
}

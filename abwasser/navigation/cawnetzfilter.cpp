#include "abwasser/navigation/cawnetzfilter.h"

#include "abwasser/aw_registrierung.h"
#include "abwasser/cawthread.h"
#include "abwasser/cux_aw.h"
#include "abwasser/db/aw_filtereinstellungen.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/navigation/aw_dialoghilfen.h"
#include "sektor/csektorstoerungsfilter.h"

#include "evaluations/chilfesystem.h"
#include "zevav/app/netzfilter_auswahl.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {

KlassenId netzfilter_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CAWNetzfilter");
    return record;
}

QString tr_klasse(const char* text) { return QCoreApplication::translate("CAWNetzfilter", text); }
QString tr_form(const char* text) { return QCoreApplication::translate("ui_AWNetzfilter", text); }

using aw_dialog::neu;

struct SWartecursor {
    SWartecursor() { setze_wartecursor(true); }
    ~SWartecursor() { setze_wartecursor(false); }
};

QString getrimmt(CCDataBase* v, const QVariant& wert) { return QString(v->gib_text(wert)).trimmed(); }

}  // namespace

std::set<CQString> CAWNetzfilter::gib_netz_liste(bool alle, std::set<int>& ids, bool* gelesen)
{
    SWartecursor cursor;
    if (gelesen) *gelesen = false;
    std::set<CQString> zeilen;
    CAWDataBase* db = gib_aw_datenbank();
    CCDataBase* v = db ? db->gib_verbindung() : nullptr;
    if (!v || !v->ist_offen()) {
        CQCat::gib_instanz()->error(CQString(tr_klasse("Datenbank ist nicht verbunden !")));
        for (int id : ids) zeilen.insert(CQString(QStringLiteral(";;;;%1;").arg(id)));
        return zeilen;
    }
    QStringList spalten;
    for (unsigned int s : {e_an_r_id, e_an_i_jahr, e_an_s_evunr, e_an_s_netz_nr, e_an_s_netzname})
        spalten << db->gib_spaltenname(e_t_AWnetze, s);
    const CQString tabelle = db->gib_tabellenname(e_t_AWnetze);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(QLatin1Char(',')), tabelle));
    CSqlAbfrage abfrage(sql, v, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, netzfilter_klasse(), CQString("gib_netz_liste"), tabelle);
        CQCat::gib_instanz()->error(CQString(tr_klasse("Fehler beim Zugriff auf Netzdaten")));
        return zeilen;
    }
    while (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 5, false);
        if (!abfrage.isValid() || !abfrage.value(0).isValid() || abfrage.value(0).isNull()) continue;
        const int id = abfrage.value(0).toInt();
        if (alle)
            ids.insert(id);
        else if (!ids.count(id))
            continue;
        const QString jahr = getrimmt(v, abfrage.value(1));
        if (jahr.isEmpty()) continue;
        const QString nummer = getrimmt(v, abfrage.value(3));
        QString evunr;
        QString name;
        if (!nummer.isEmpty()) {
            evunr = getrimmt(v, abfrage.value(2));
            name = getrimmt(v, abfrage.value(4));
        }
        zeilen.insert(CQString(QStringList{jahr, evunr, nummer, name, QString::number(id)}.join(QLatin1Char(';'))));
    }
    if (gelesen) *gelesen = true;
    return zeilen;
}

CAWNetzfilter::CAWNetzfilter(QWidget* eltern, const char*) : QDialog(eltern)
{
    baue_formular();
    fNetzfiltercheck->setChecked(ist_aw_netzfilter_aktiv());

    netzView->setSelectionBehavior(QAbstractItemView::SelectRows);
    netzView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fkopf_horizontal = netzView->horizontalHeader();
    fkopf_vertikal = netzView->verticalHeader();
    fkopf_horizontal->setStretchLastSection(false);
    fkopf_horizontal->setSectionResizeMode(QHeaderView::Interactive);
    fkopf_vertikal->setSectionResizeMode(QHeaderView::Fixed);
    fkopf_vertikal->setDefaultSectionSize(20);
    fmodell = new QStandardItemModel(0, fspalten, this);
    const char* koepfe[] = {"Jahr", "Netzbetreiber", "Nummer", "Name", "Netz-ID"};
    for (int i = 0; i < fspalten; ++i) fmodell->setHeaderData(i, Qt::Horizontal, tr_klasse(koepfe[i]), Qt::EditRole);
    fsortierung = new QSortFilterProxyModel(this);
    fsortierung->setDynamicSortFilter(false);
    fsortierung->setSourceModel(fmodell);
    netzView->setModel(fsortierung);
    netzView->setSortingEnabled(true);
    zeige_netze();

    QString liste = gib_aw_netzfilter_text();
    while (liste.contains(QStringLiteral(";;"))) liste.replace(QStringLiteral(";;"), QStringLiteral(";"));
    if (liste != gib_aw_netzfilter_text()) setze_aw_netzfilter_text(liste);
    faktiv_beim_oeffnen = ist_aw_netzfilter_aktiv();
    fliste_beim_oeffnen = liste;

    connect(ButtonAbbruch, &QPushButton::clicked, this, &CAWNetzfilter::AbbruchSlot);
    connect(buttonSave, &QPushButton::clicked, this, &CAWNetzfilter::SaveSlot);
    connect(ButtonClear, &QPushButton::clicked, this, &CAWNetzfilter::ClearSlot);
    connect(buttonFilter, &QPushButton::clicked, this, &CAWNetzfilter::FilterSlot);
    connect(fNetzauswahlButton, &QPushButton::clicked, this, &CAWNetzfilter::NetzauswahlSlot);
    connect(buttonHelp, &QPushButton::clicked, this, &CAWNetzfilter::HilfeSlot);
}

CAWNetzfilter::~CAWNetzfilter() = default;

void CAWNetzfilter::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_AWNetzfilter"));
    resize(595, 284);
    setSizeGripEnabled(true);
    setWindowTitle(tr_form("Netzauswahlfilter"));
    auto* gitter = new QGridLayout(this);
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);

    NetzbuttonGroup = neu<QGroupBox>(this, "NetzbuttonGroup");
    NetzbuttonGroup->setTitle(tr_form("Netz"));
    auto* gruppe = new QGridLayout(NetzbuttonGroup);
    gruppe->setSpacing(6);
    gruppe->setContentsMargins(11, 11, 11, 11);
    fNetzfiltercheck = neu<QCheckBox>(NetzbuttonGroup, "fNetzfiltercheck");
    fNetzfiltercheck->setText(tr_form("Filter"));
    fNetzfiltercheck->setToolTip(tr_form("Schaltet den Netzfilter ein/aus"));
    fNetzauswahlButton = neu<QPushButton>(NetzbuttonGroup, "fNetzauswahlButton");
    fNetzauswahlButton->setText(tr_form("Netzauswahl"));
    fNetzauswahlButton->setToolTip(tr_form("Aufschalten der Liste mit den Netzen"));
    fNetzauswahlButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fNetzauswahlButton->setFocusPolicy(Qt::StrongFocus);
    gruppe->addWidget(fNetzfiltercheck, 0, 0);
    gruppe->addWidget(fNetzauswahlButton, 0, 1);
    gruppe->setColumnStretch(2, 1);
    gitter->addWidget(NetzbuttonGroup, 0, 0);

    textLabel1 = neu<QLabel>(this, "textLabel1");
    textLabel1->setText(tr_form("Ausgewählte Netze :"));
    textLabel1->setWordWrap(false);
    gitter->addWidget(textLabel1, 1, 0);
    netzView = neu<QTableView>(this, "netzView");
    gitter->addWidget(netzView, 2, 0);

    auto* knoepfe = new QHBoxLayout();
    knoepfe->setSpacing(6);
    const SSektorFilterknoepfe filterknoepfe =
        baue_sektor_filterknoepfe(this, "ui_AWNetzfilter", "Änderungen übernehmen, dann Netze neu einlesen");
    buttonHelp = filterknoepfe.hilfe;
    ButtonAbbruch = filterknoepfe.abbruch;
    buttonSave = filterknoepfe.sichern;
    buttonFilter = filterknoepfe.filtern;
    ButtonClear = neu<QPushButton>(this, "ButtonClear");
    ButtonClear->setText(tr_form("Entfernen markierter Netze"));
    ButtonClear->setToolTip(tr_form("Entfernt die markierten Netze aus der Liste der der filternenden Netze"));
    knoepfe->addWidget(buttonHelp);
    knoepfe->addWidget(ButtonClear);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ButtonAbbruch);
    knoepfe->addWidget(buttonSave);
    knoepfe->addWidget(buttonFilter);
    gitter->addLayout(knoepfe, 3, 0);
    // At most 80 and 150 pixels, unless their texts need more.
    fNetzfiltercheck->setMaximumWidth(std::max(80, fNetzfiltercheck->sizeHint().width()));
    fNetzauswahlButton->setMaximumWidth(std::max(150, fNetzauswahlButton->sizeHint().width()));

    setTabOrder(buttonHelp, ButtonClear);
    setTabOrder(ButtonClear, ButtonAbbruch);
    setTabOrder(ButtonAbbruch, buttonSave);
    setTabOrder(buttonSave, buttonFilter);
}

void CAWNetzfilter::zeige_netze()
{
    fmodell->removeRows(0, fmodell->rowCount());
    std::set<int> ids = gib_netzfilter_ids();
    for (const CQString& zeile : gib_netz_liste(false, ids)) {
        const QStringList teile = zeile.split(QLatin1Char(';'));
        const int z = fmodell->rowCount();
        fmodell->insertRow(z);
        for (int spalte = 0; spalte < fspalten && spalte < teile.size(); ++spalte)
            fmodell->setData(fmodell->index(z, spalte), teile[spalte], Qt::EditRole);
    }
    netzView->resizeColumnsToContents();
}

void CAWNetzfilter::SaveSlot()
{
    setze_aw_netzfilter_aktiv(fNetzfiltercheck->isChecked());
    close();
}

void CAWNetzfilter::AbbruchSlot()
{
    setze_aw_netzfilter_aktiv(faktiv_beim_oeffnen);
    setze_aw_netzfilter_text(fliste_beim_oeffnen);
    close();
}

void CAWNetzfilter::FilterSlot()
{
    SaveSlot();
    if (CUX_AW* modul = gib_aw_modul()) {
        modul->SlotNetzFilterStatus();
        modul->SlotDatenabgleich();
    }
}

void CAWNetzfilter::ClearSlot()
{
    const QItemSelectionModel* markierung = netzView->selectionModel();
    int markiert = 0;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (!markierung || !markierung->isRowSelected(zeile, QModelIndex())) continue;
        ++markiert;
        const QString id = fsortierung->index(zeile, 4).data().toString();
        if (!id.isEmpty()) netzfilter_entferne(id);
    }
    if (markiert == 0) {
        QMessageBox box(QMessageBox::Information, tr_klasse("Netzauswahl"), tr_klasse("Kein Netz ausgewählt !"),
                        QMessageBox::NoButton, this);
        box.addButton(tr_klasse("Ok"), QMessageBox::AcceptRole);
        box.exec();
    }
    if (gib_netzfilter_ids().empty()) {
        fNetzfiltercheck->setChecked(false);
        setze_aw_netzfilter_aktiv(false);
    }
    zeige_netze();
}

void CAWNetzfilter::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString());
}

void CAWNetzfilter::NetzauswahlSlot()
{
    fauswahl = erzeuge_netzfilter_auswahl(fspalten, this);
    if (!fauswahl) return;
    CNetzfilterAuswahl& auswahl = *fauswahl;
    auswahl.setze_mehrfachauswahl();
    auswahl.setze_titel(CQString(tr_klasse("Netzauswahl")));
    const char* koepfe[] = {"Jahr", "EVU-Nummer", "Nummer", "Name", "Netz ID"};
    for (int i = 0; i < fspalten; ++i) auswahl.setze_eintrag(i, CQString(tr_klasse(koepfe[i])), -1);
    auswahl.setze_tooltip(CQString(tr_klasse("Markieren der Netze durch Anklicken bzw. linke Maustaste und ziehen")));
    std::set<int> gespeichert = gib_netzfilter_ids();
    std::set<int> gefunden;
    bool gelesen = false;
    const std::set<CQString> zeilen = gib_netz_liste(true, gefunden, &gelesen);
    if (gelesen) {
        // Ids of networks that are gone leave the list.
        bool fehlt = false;
        QString neu;
        for (int id : gespeichert) {
            if (gefunden.count(id))
                neu += QStringLiteral("%1;").arg(id);
            else
                fehlt = true;
        }
        if (fehlt) {
            setze_aw_netzfilter_text(neu);
            gespeichert = gib_netzfilter_ids();
        }
    }
    int erste = -1;
    for (const CQString& zeile : zeilen) {
        const QStringList teile = zeile.split(QLatin1Char(';')).mid(0, fspalten);
        bool zahl = false;
        const int id = teile.value(4).toInt(&zahl);
        const bool markiert = zahl && gespeichert.count(id) > 0;
        const int position = auswahl.fuege_zeile_an(teile, markiert);
        if (markiert && erste < 0) erste = position;
    }
    auswahl.setze_schluesselspalte(4);
    auswahl.passe_spalten_an();
    auswahl.waehle_zeile(erste);
    if (auswahl.fuehre_aus()) {
        for (const QString& id : auswahl.gib_schluessel()) netzfilter_fuege_hinzu(id);
        zeige_netze();
    }
    auswahl.loesche_zeilen();
}

void CAWNetzfilter::closeEvent(QCloseEvent* ereignis)
{
    if (CUX_AW* modul = gib_aw_modul()) modul->SlotNetzFilterStatus();
    QDialog::closeEvent(ereignis);
}

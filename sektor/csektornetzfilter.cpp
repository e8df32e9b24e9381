#include "sektor/csektornetzfilter.h"

#include "sektor/csektorstoerungsfilter.h"
#include "sektor/sektor_filterliste.h"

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

template <typename T>
T* neu(QWidget* eltern, const char* name)
{
    T* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

struct SWartecursor {
    SWartecursor() { setze_wartecursor(true); }
    ~SWartecursor() { setze_wartecursor(false); }
};

QString getrimmt(CCDataBase* v, const QVariant& wert) { return QString(v->gib_text(wert)).trimmed(); }

}  // namespace

bool gib_sektor_netz_liste(CCDataBase* v, const SSektorNetzlisteSpalten& namen, KlassenId klasse,
                           const char* kontext, std::set<CQString>& zeilen, bool alle, std::set<int>& ids)
{
    SWartecursor cursor;
    if (!v || !v->ist_offen()) {
        CQCat::gib_instanz()->error(CQString(QCoreApplication::translate(kontext, "Datenbank ist nicht verbunden !")));
        for (int id : ids) zeilen.insert(CQString(QStringLiteral(";;;;%1;").arg(id)));
        return false;
    }
    QStringList spalten;
    for (const CQString& spalte : namen.spalten) spalten << spalte;
    const CQString sql(QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(QLatin1Char(',')), namen.tabelle));
    CSqlAbfrage abfrage(sql, v, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, klasse, CQString("gib_netz_liste"), namen.tabelle);
        CQCat::gib_instanz()->error(CQString(QCoreApplication::translate(kontext, "Fehler beim Zugriff auf Netzdaten")));
        return false;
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
    return true;
}

CSektorNetzfilter::CSektorNetzfilter(QWidget* eltern, const SSektorNetzfilterForm& form)
    : QDialog(eltern), fklassenkontext(form.klassenkontext)
{
    baue_formular(form);
}

CSektorNetzfilter::~CSektorNetzfilter() = default;

QString CSektorNetzfilter::tr_klasse(const char* text) const
{
    return QCoreApplication::translate(fklassenkontext, text);
}

void CSektorNetzfilter::fuelle()
{
    fNetzfiltercheck->setChecked(lies_aktiv());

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

    const QString liste = sektor_netzfilter_normalisiert(lies_liste());
    if (liste != lies_liste()) schreibe_liste(liste);
    faktiv_beim_oeffnen = lies_aktiv();
    fliste_beim_oeffnen = liste;

    connect(ButtonAbbruch, &QPushButton::clicked, this, &CSektorNetzfilter::AbbruchSlot);
    connect(buttonSave, &QPushButton::clicked, this, &CSektorNetzfilter::SaveSlot);
    connect(ButtonClear, &QPushButton::clicked, this, &CSektorNetzfilter::ClearSlot);
    connect(buttonFilter, &QPushButton::clicked, this, &CSektorNetzfilter::FilterSlot);
    connect(fNetzauswahlButton, &QPushButton::clicked, this, &CSektorNetzfilter::NetzauswahlSlot);
    connect(buttonHelp, &QPushButton::clicked, this, &CSektorNetzfilter::HilfeSlot);
}

void CSektorNetzfilter::baue_formular(const SSektorNetzfilterForm& form)
{
    const char* kontext = form.kontext;
    const auto tr_form = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    if (objectName().isEmpty()) setObjectName(QString::fromLatin1(form.objektname));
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
        baue_sektor_filterknoepfe(this, kontext, "Änderungen übernehmen, dann Netze neu einlesen");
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

void CSektorNetzfilter::zeige_netze()
{
    fmodell->removeRows(0, fmodell->rowCount());
    std::set<int> ids = lies_sektor_netzfilter_ids(lies_liste());
    std::set<CQString> zeilen;
    lies_netze(zeilen, false, ids);
    for (const CQString& zeile : zeilen) {
        const QStringList teile = zeile.split(QLatin1Char(';'));
        const int z = fmodell->rowCount();
        fmodell->insertRow(z);
        for (int spalte = 0; spalte < fspalten && spalte < teile.size(); ++spalte)
            fmodell->setData(fmodell->index(z, spalte), teile[spalte], Qt::EditRole);
    }
    netzView->resizeColumnsToContents();
}

void CSektorNetzfilter::SaveSlot()
{
    schreibe_aktiv(fNetzfiltercheck->isChecked());
    close();
}

void CSektorNetzfilter::AbbruchSlot()
{
    schreibe_aktiv(faktiv_beim_oeffnen);
    schreibe_liste(fliste_beim_oeffnen);
    close();
}

void CSektorNetzfilter::FilterSlot()
{
    SaveSlot();
    filterstatus();
    datenabgleich();
}

void CSektorNetzfilter::ClearSlot()
{
    const QItemSelectionModel* markierung = netzView->selectionModel();
    int markiert = 0;
    for (int zeile = 0; zeile < fsortierung->rowCount(); ++zeile) {
        if (!markierung || !markierung->isRowSelected(zeile, QModelIndex())) continue;
        ++markiert;
        const QString id = fsortierung->index(zeile, 4).data().toString();
        if (!id.isEmpty()) schreibe_liste(sektor_netzfilter_ohne(lies_liste(), id));
    }
    if (markiert == 0) {
        QMessageBox box(QMessageBox::Information, tr_klasse("Netzauswahl"), tr_klasse("Kein Netz ausgewählt !"),
                        QMessageBox::NoButton, this);
        box.addButton(tr_klasse("Ok"), QMessageBox::AcceptRole);
        box.exec();
    }
    if (lies_sektor_netzfilter_ids(lies_liste()).empty()) {
        fNetzfiltercheck->setChecked(false);
        schreibe_aktiv(false);
    }
    zeige_netze();
}

void CSektorNetzfilter::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString());
}

void CSektorNetzfilter::NetzauswahlSlot()
{
    fauswahl = erzeuge_netzfilter_auswahl(fspalten, this);
    if (!fauswahl) return;
    CNetzfilterAuswahl& auswahl = *fauswahl;
    auswahl.setze_mehrfachauswahl();
    auswahl.setze_titel(CQString(tr_klasse("Netzauswahl")));
    const char* koepfe[] = {"Jahr", "EVU-Nummer", "Nummer", "Name", "Netz ID"};
    for (int i = 0; i < fspalten; ++i) auswahl.setze_eintrag(i, CQString(tr_klasse(koepfe[i])), -1);
    auswahl.setze_tooltip(CQString(tr_klasse("Markieren der Netze durch Anklicken bzw. linke Maustaste und ziehen")));
    std::set<int> gespeichert = lies_sektor_netzfilter_ids(lies_liste());
    std::set<int> gefunden;
    std::set<CQString> zeilen;
    // Only a list that could be read tells which stored ids are stale.
    if (lies_netze(zeilen, true, gefunden)) {
        bool fehlt = false;
        QString neu;
        for (int id : gespeichert) {
            if (gefunden.count(id))
                neu += QStringLiteral("%1;").arg(id);
            else
                fehlt = true;
        }
        if (fehlt) {
            schreibe_liste(neu);
            gespeichert = lies_sektor_netzfilter_ids(lies_liste());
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
        for (const QString& id : auswahl.gib_schluessel()) schreibe_liste(sektor_netzfilter_mit(lies_liste(), id));
        zeige_netze();
    }
    auswahl.loesche_zeilen();
}

void CSektorNetzfilter::closeEvent(QCloseEvent* ereignis)
{
    filterstatus();
    QDialog::closeEvent(ereignis);
}

/*
 * Lets the user pick a station or cable box from the database and hands its number, name and
 * feature id to the caller. The constructor presets the filter from the fault's present place;
 * after that the two boxes write district and municipality into ffilter, and SlotFiltern adds the
 * kind, reads the matching rows and fills the table. A click copies the selected row into the
 * result fields and ends the dialog. Whatever changes the filter empties the table or refills it.
 * The station form reaches the dialog through a service that registriere_einbauortliste must have
 * set first.
 */
#include "zevav/entry/customer24/ceinbauortliste.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/customer24/kunde24_sql.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/model/cstoerung.h"

#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QSqlQuery>

#include <ostream>
#include <set>

ORV_KLASSE_DEF_NAME(CEinbauortliste, CObjekt, "C_Einbauortliste")

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_einbauortliste", text); }

// Describes a read for kunde24::lies. The callers differ only in the column count, which must
// match their SELECT list.
kunde24::SLesen art(int spalten)
{
    kunde24::SLesen a;
    a.klasse = CEinbauortliste::klassen_id();
    a.funktion = "gib_einbauorte";
    a.tabelle = "gib_einbauorte";
    a.spalten = spalten;
    return a;
}

// Reads the rows into lines (the empty line first); an empty list after a
// failure.
QList<CQString> lies_zeilen(const QString& sql, const CSqlFelder& werte, int spalten)
{
    kunde24::SLesen a = art(spalten);
    a.wartecursor = true;
    // The set makes the lines distinct and sorts them as text over the whole line, so a number
    // "10" comes before "9". The seeded empty string sorts before every other line.
    std::set<QString> zeilen{QString()};
    // A failed read drops the seeded empty line too, so a caller can tell failure (no lines) from
    // a search without a match (one empty line).
    if (!kunde24::lies(sql, werte, a, [&](const QSqlQuery& q) {
            QStringList teile;
            for (int i = 0; i < spalten; ++i) teile << kunde24::text(q.value(i));
            zeilen.insert(teile.join(QLatin1Char('\t')));
        }))
        return {};
    QList<CQString> liste;
    for (const QString& z : zeilen) liste << CQString(z);
    return liste;
}

}  // namespace

// Must run before anything else touches the form, because the widget pointers are null until then.
void ui_einbauortliste::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_einbauortliste"));
    dialog->resize(658, 664);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    groupBox2 = new QGroupBox(dialog);
    groupBox2->setObjectName(QStringLiteral("groupBox2"));
    auto* filter = new QGridLayout(groupBox2);
    filter->setSpacing(6);
    filter->setContentsMargins(11, 11, 11, 11);
    fuwswLabel = new QLabel(groupBox2);
    fuwswLabel->setObjectName(QStringLiteral("fuwswLabel"));
    filter->addWidget(fuwswLabel, 0, 0);
    cbezirkBox = new CComboBox(false, groupBox2);
    cbezirkBox->setObjectName(QStringLiteral("cbezirkBox"));
    cbezirkBox->setMinimumWidth(300);
    cbezirkBox->setMaximumWidth(350);
    filter->addWidget(cbezirkBox, 0, 1);
    fstkabkLabel = new QLabel(groupBox2);
    fstkabkLabel->setObjectName(QStringLiteral("fstkabkLabel"));
    filter->addWidget(fstkabkLabel, 1, 0);
    cgemeindeBox = new CComboBox(false, groupBox2);
    cgemeindeBox->setObjectName(QStringLiteral("cgemeindeBox"));
    cgemeindeBox->setMinimumWidth(300);
    cgemeindeBox->setMaximumWidth(350);
    filter->addWidget(cgemeindeBox, 1, 1);
    filter->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 2, 1);
    gridLayout->addWidget(groupBox2, 0, 0, 1, 3);

    buttonGEUNB = new QGroupBox(dialog);
    buttonGEUNB->setObjectName(QStringLiteral("buttonGEUNB"));
    auto* arten = new QHBoxLayout(buttonGEUNB);
    radioart1 = new QRadioButton(buttonGEUNB);
    radioart1->setObjectName(QStringLiteral("radioart1"));
    // Both radio buttons have the same parent and therefore exclude each other: checking one
    // clears the other.
    radioart1->setChecked(true);
    arten->addWidget(radioart1);
    radioart2 = new QRadioButton(buttonGEUNB);
    radioart2->setObjectName(QStringLiteral("radioart2"));
    arten->addWidget(radioart2);
    gridLayout->addWidget(buttonGEUNB, 1, 0);
    pfilternButton = new QPushButton(dialog);
    pfilternButton->setObjectName(QStringLiteral("pfilternButton"));
    pfilternButton->setMinimumSize(100, 50);
    // Stays disabled until a municipality is chosen or the fault's place supplies a district.
    pfilternButton->setEnabled(false);
    gridLayout->addWidget(pfilternButton, 1, 1);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);

    stationsView = new CQTableView(dialog, 0);
    stationsView->setObjectName(QStringLiteral("stationsView"));
    gridLayout->addWidget(stationsView, 2, 0, 1, 3);

    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0, 1, 2);
    pbreakButton = new QPushButton(dialog);
    pbreakButton->setObjectName(QStringLiteral("pbreakButton"));
    pbreakButton->setMinimumWidth(100);
    gridLayout->addWidget(pbreakButton, 3, 2);

    QWidget::setTabOrder(cbezirkBox, cgemeindeBox);
    QWidget::setTabOrder(cgemeindeBox, stationsView);
    retranslateUi(dialog);
}

// Sets texts only and may run again at any time. The column headings are not among them; the
// dialog's constructor sets those.
void ui_einbauortliste::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_form("Einbauort"));
    dialog->setToolTip(QString());
    groupBox2->setTitle(tr_form("Filter Einbauort"));
    fuwswLabel->setText(tr_form("Netzbezirk"));
    fstkabkLabel->setText(tr_form("Netzgemeinde"));
    radioart1->setText(tr_form("Station"));
    radioart2->setText(tr_form("Kabelkasten"));
    pfilternButton->setText(tr_form("Filtern"));
    pfilternButton->setToolTip(tr_form("Aktualisieren der Listen"));
    stationsView->setToolTip(
        tr_form("Stationen durch Anklicken markieren<BR>Strg: weitere Station<BR>Shift: Bereich markieren"));
    pbreakButton->setText(tr_form("Abbrechen"));
}

// Of the window arguments only eltern and modal take effect; name and flags are ignored. astoerung
// may be null, in which case the filter starts empty, and it is not owned.
CEinbauortliste::CEinbauortliste(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags,
                                 CStoerung* astoerung)
    : CDialog(eltern, CQString(), Qt::WindowFlags())
{
    (void)name;
    (void)flags;
    setModal(modal);
    fform.setupUi(this);
    // The order of the headings must match the SELECT lists in gib_einbauorte and the cell numbers
    // in itemSelected.
    const char* koepfe[] = {"Nummer", "Netzgemeinde", "Bezeichung", "Netzbezirk", "G3E_FID"};
    for (int i = 0; i < 5; ++i) {
        fform.stationsView->fuege_spalte_an(CQString(tr(koepfe[i])), -1);
        fform.stationsView->setze_spaltenausrichtung(i, 4);
    }
    fform.stationsView->setSelectionMode(QAbstractItemView::SingleSelection);
    fform.stationsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ffilter = CEinbauortGebiet();
    // The fault has to be stored before initialisiere_filter, which reads the preset place from
    // it.
    fstoerung = astoerung;
    initialisiere_filter();
    // The signals are connected only after the presetting, so filling the boxes above cannot start
    // a slot.
    connect(fform.stationsView, &QAbstractItemView::clicked, this, &CEinbauortliste::itemSelected);
    connect(fform.pfilternButton, &QPushButton::clicked, this, &CEinbauortliste::SlotFiltern);
    connect(fform.cbezirkBox, QOverload<int>::of(&QComboBox::activated), this, &CEinbauortliste::SlotBezirk);
    connect(fform.cgemeindeBox, QOverload<int>::of(&QComboBox::activated), this, &CEinbauortliste::SlotGemeinde);
    connect(fform.radioart1, &QRadioButton::clicked, this, &CEinbauortliste::SlotArt1);
    connect(fform.radioart2, &QRadioButton::clicked, this, &CEinbauortliste::SlotArt2);
    connect(fform.pbreakButton, &QPushButton::clicked, this, &QDialog::close);
}

CEinbauortliste::~CEinbauortliste() = default;

void CEinbauortliste::ausgabe(std::ostream&) const {}

// Fills the district box and, if there is a fault, presets the filter and the controls from its
// place. The rows themselves are not read here; that waits for the filter button.
void CEinbauortliste::initialisiere_filter()
{
    fform.pfilternButton->setEnabled(false);
    CHUVANTO_fe::lese_bezirke();
    fform.cbezirkBox->addItems(CHUVANTO_fe::gib_bezirksliste());
    if (!fstoerung) return;
    // The result fields start with the fault's own place and keep it until a row is clicked.
    // District and municipality of the result stay empty until then.
    fg3e_fid = CQString(QString::number(fstoerung->gib_vadroideinsatz()));
    fnummer = fstoerung->gib_suldrakkeyuw();
    fbezeichnung = fstoerung->gib_suldrakuw();
    ffilter = gib_einbauort_gebiet(fg3e_fid);
    fform.cbezirkBox->setze_aktuellen_text(ffilter.fnetzbezirk);
    // A feature id found in neither table gives an empty district; the municipality box then stays
    // unfilled and the button disabled. Otherwise the municipalities of the district must be in
    // the box before one of them can be set as current.
    if (!ffilter.fnetzbezirk.isEmpty()) {
        fform.cgemeindeBox->clear();
        CHUVANTO_fe::lese_gemeinden(ffilter.fnetzbezirk);
        fform.cgemeindeBox->addItems(CHUVANTO_fe::gib_gemeindeliste());
        fform.cgemeindeBox->setze_aktuellen_text(ffilter.fnetzgemeinde);
        fform.stationsView->loesche_alle_zeilen();
        fform.pfilternButton->setEnabled(true);
    }
    // An exclusive button cannot be unchecked directly, so it is the call with true that switches
    // the kind. For a cable box, radioart2 is checked and thereby clears radioart1; the second
    // call then changes nothing.
    const bool kasten = ffilter.fart == 2;
    fform.radioart2->setChecked(kasten);
    fform.radioart1->setChecked(!kasten);
}

// The clicked index only serves as a check; the values come from the first selected row, which
// with single selection is the only one. If the click leaves no row selected, the dialog stays
// open.
void CEinbauortliste::itemSelected(const QModelIndex& index)
{
    if (!index.isValid()) return;
    CQTableView* ansicht = fform.stationsView;
    QItemSelectionModel* auswahl = ansicht->selectionModel();
    const QAbstractItemModel* modell = ansicht->model();
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
        if (!auswahl || !auswahl->rowIntersectsSelection(zeile, QModelIndex())) continue;
        auto zelle = [&](int spalte) { return CQString(ansicht->gib_zellwert(zeile, spalte).toString()); };
        fnummer = zelle(0);
        fnetzgemeinde = zelle(1);
        fbezeichnung = zelle(2);
        fnetzbezirk = zelle(3);
        fg3e_fid = zelle(4);
        done(QDialog::Accepted);
        return;
    }
}

// Accepts with the result fields as they stand; without a clicked row these are the values taken
// from the fault.
void CEinbauortliste::uebernehmen_slot() { done(QDialog::Accepted); }

void CEinbauortliste::SlotFiltern()
{
    // The kind is taken from the radio buttons only at this point, which is why their own slots
    // need not store it.
    ffilter.fart = fform.radioart2->isChecked() ? 2 : 1;
    CQTableView* ansicht = fform.stationsView;
    ansicht->loesche_alle_zeilen();
    for (const CQString& zeile : gib_einbauorte(ffilter.fart, ffilter.fnetzbezirk, ffilter.fnetzgemeinde)) {
        const QStringList teile = QString(zeile).split(QLatin1Char('\t'));
        QList<QVariant> werte;
        // value(i) gives an empty text for a missing part, so the empty first line, which splits
        // into a single part, still becomes a full row of five empty cells.
        for (int i = 0; i < 5; ++i) werte << teile.value(i);
        ansicht->fuege_zeile_an(werte, false, false);
    }
    ansicht->passe_spaltenbreiten_an(false);
    ansicht->setze_sortierindikator(0);
    // itemSelected takes the first selected row, so no selection may be left over from filling the
    // table.
    ansicht->clearSelection();
}

// A new district brings its own municipalities, so that box is refilled and the rows of the old
// district are removed.
void CEinbauortliste::SlotBezirk()
{
    ffilter.fnetzbezirk = CQString(fform.cbezirkBox->currentText());
    if (ffilter.fnetzbezirk.isEmpty()) return;
    fform.cgemeindeBox->clear();
    CHUVANTO_fe::lese_gemeinden(ffilter.fnetzbezirk);
    fform.cgemeindeBox->addItems(CHUVANTO_fe::gib_gemeindeliste());
    fform.stationsView->loesche_alle_zeilen();
}

void CEinbauortliste::SlotGemeinde()
{
    ffilter.fnetzgemeinde = CQString(fform.cgemeindeBox->currentText());
    // With a municipality chosen there is enough to search by, even if the district is empty.
    fform.pfilternButton->setEnabled(true);
    fform.stationsView->loesche_alle_zeilen();
}

// Changing the kind removes the rows of the other kind; new ones appear only after filtering.
void CEinbauortliste::SlotArt1() { fform.stationsView->loesche_alle_zeilen(); }

void CEinbauortliste::SlotArt2() { fform.stationsView->loesche_alle_zeilen(); }

// Returns a reference to a member that the next call overwrites, so copy the list if it must last
// longer. Any kind other than 2 means stations.
const QList<CQString>& CEinbauortliste::gib_einbauorte(int art, const CQString& bezirk, const CQString& gemeinde)
{
    feinbauorte.clear();
    const bool kasten = art == 2;
    // Both SELECT lists give number, municipality, name, district and feature id in the same
    // order, so the callers need not know which table was read.
    QString sql = kasten ? QStringLiteral("SELECT num_verteiler, netzgemeinde, bez_verteiler, netzbezirk, g3e_fid "
                                          "FROM ORVESTA_VERTEILER WHERE ")
                         : QStringLiteral("SELECT num_statio, netzgemeinde, bez_statio, netzbezirk, g3e_fid FROM "
                                          "ORVESTA_STATIONEN WHERE ");
    CSqlFelder werte;
    // Only a given value becomes a condition: district "Nord" without a municipality yields "WHERE
    // (netzbezirk = ?);" with "Nord" bound.
    if (!bezirk.isEmpty() && gemeinde.isEmpty()) {
        sql += QStringLiteral("(netzbezirk = ?)");
        werte.binde(QString(bezirk));
    } else if (bezirk.isEmpty() && !gemeinde.isEmpty()) {
        sql += QStringLiteral("(netzgemeinde = ?)");
        werte.binde(QString(gemeinde));
    } else {
        sql += QStringLiteral("(netzgemeinde = ?) AND (netzbezirk = ?)");
        // Values are bound in the order of the question marks, so the municipality comes before
        // the district.
        werte.binde(QString(gemeinde));
        werte.binde(QString(bezirk));
    }
    sql += QLatin1Char(';');
    feinbauorte = lies_zeilen(sql, werte, 5);
    return feinbauorte;
}

// Uses a list of its own, so a result of gib_einbauorte stays valid. As there, an empty line comes
// first and the reference holds until the next call.
const QList<CQString>& CEinbauortliste::gib_abgaenge(const CQString& g3e_fid)
{
    CSqlFelder werte;
    werte.binde(QString(g3e_fid));
    fabgaenge = lies_zeilen(QStringLiteral("SELECT g3e_fid, bez_abgang, versorgungsbereich, stromkreis FROM "
                                           "ORVESTA_ABGANG WHERE (g3e_fid = ?);"),
                            werte, 4);
    return fabgaenge;
}

// Searches the stations first and the cable boxes only if no station has the id, so an id present
// in both counts as a station. An unknown id gives empty names and kind 1.
CEinbauortGebiet CEinbauortliste::gib_einbauort_gebiet(const CQString& g3e_fid)
{
    CEinbauortGebiet gebiet;
    // The id is bound as a number; a text that is none names no place.
    bool zahl = false;
    // " 4711 " is read as 4711, while "A12" or an empty text returns the default place without a
    // query.
    const qlonglong fid = QString(g3e_fid).trimmed().toLongLong(&zahl);
    if (!zahl) return gebiet;
    struct STabelle {
        const char* sql;
        int art;
    };
    const STabelle tabellen[] = {
        {"SELECT netzgemeinde, netzbezirk FROM ORVESTA_STATIONEN WHERE ( g3e_fid=? );", 1},
        {"SELECT netzgemeinde, netzbezirk FROM ORVESTA_VERTEILER WHERE ( g3e_fid=? );", 2},
    };
    for (const STabelle& t : tabellen) {
        CSqlFelder werte;
        werte.binde(fid);
        bool gefunden = false;
        // Only the first row counts; later ones are skipped. If a read fails, a fresh default
        // place is returned, so nothing half filled gets out.
        if (!kunde24::lies(QString::fromLatin1(t.sql), werte, art(2), [&](const QSqlQuery& q) {
                if (gefunden) return;
                gefunden = true;
                gebiet.fnetzgemeinde = CQString(kunde24::text(q.value(0)));
                gebiet.fnetzbezirk = CQString(kunde24::text(q.value(1)));
                gebiet.fart = t.art;
            }))
            return CEinbauortGebiet();
        if (gefunden) return gebiet;
    }
    return gebiet;
}

void registriere_einbauortliste()
{
    // Runs the dialog modally and returns true only if it was accepted. After a cancel, nummer,
    // name and fid keep the caller's values.
    gib_stationsdienste().einbauort_waehlen = [](QWidget* form, CStoerung& stoerung, QString& nummer, QString& name,
                                                 QString& fid) {
        CEinbauortliste liste(form, CQString(), true, Qt::WindowFlags(), &stoerung);
        if (liste.exec() != QDialog::Accepted) return false;
        nummer = liste.gib_nummer();
        name = liste.gib_bezeichnung();
        fid = liste.gib_g3e_fid();
        return true;
    };
}

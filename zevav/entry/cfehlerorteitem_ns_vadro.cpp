/*
 * Lays out and runs the entry form for municipality, district, station and two SAP message numbers
 * of a low-voltage fault location. Text typed into a field goes straight into the bound record;
 * the four buttons open a modal table filled from CVADRO_fe, and the chosen row is written to
 * fields and record. Choices build on one another: the municipality decides the districts, and
 * both decide the stations. A station picked from the table also brings postcode and municipality
 * key. Writing depends on darf_schreiben(), while fladen and signal blockers keep the filling in
 * setze_fehlerort from being taken for input. CVADRO_fe is called without an object, so whatever
 * lists it keeps are shared between items.
 */
#include "zevav/entry/cfehlerorteitem_ns_vadro.h"

#include "zevav/entry/cfehlerorteitem_vadro.h"
#include "zevav/master/lookups/vadro_fe.h"

#include "evaluations/causwahltabelle.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>

#include <map>

namespace {

// Creates the widget as a child of the item, which thereby owns it, and gives it the object name
// by which it can be found.
template <class T>
T* neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The new row layout belongs to the grid from addLayout on; the caller only adds widgets to it.
QHBoxLayout* zelle(QGridLayout* gitter, const char* name, int zeile, int spalte)
{
    auto* box = new QHBoxLayout();
    box->setObjectName(QString::fromLatin1(name));
    box->setSpacing(6);
    gitter->addLayout(box, zeile, spalte);
    return box;
}

}  // namespace

void CFehlerortItemNsVadroForm::setupUi(QWidget* item)
{
    if (item->objectName().isEmpty()) item->setObjectName(QStringLiteral("CFehlerorteItem_ns_vadro"));
    item->resize(909, 116);
    gridLayout_2 = new QGridLayout(item);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    fnrLabel = neu<QLabel>(item, "fnrLabel");
    fnrLabel->setMinimumWidth(16);
    gridLayout_2->addWidget(fnrLabel, 0, 0);
    line1 = neu<QFrame>(item, "line1");
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Plain);
    line1->setMinimumSize(2, 50);
    gridLayout_2->addWidget(line1, 0, 1);

    // This inner grid has no parent until it is added to gridLayout_2 further down, which is why
    // the widgets get the item as their parent directly.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    QHBoxLayout* z00 = zelle(gridLayout, "horizontalLayout", 0, 0);
    fgemeindeButton = neu<QPushButton>(item, "fgemeindeButton");
    LPLZ = neu<QLabel>(item, "LPLZ");
    cgemeindeEdit = neu<QLineEdit>(item, "cgemeindeEdit");
    cgemeindeEdit->setMinimumWidth(160);
    z00->addWidget(fgemeindeButton);
    z00->addWidget(LPLZ);
    z00->addWidget(cgemeindeEdit);
    QHBoxLayout* z01 = zelle(gridLayout, "horizontalLayout_2", 0, 1);
    fortsteilButton = neu<QPushButton>(item, "fortsteilButton");
    cortsteilEdit = neu<QLineEdit>(item, "cortsteilEdit");
    cortsteilEdit->setMinimumWidth(160);
    z01->addWidget(fortsteilButton);
    z01->addWidget(cortsteilEdit);
    QHBoxLayout* z10 = zelle(gridLayout, "horizontalLayout_3", 1, 0);
    fthnameButton = neu<QPushButton>(item, "fthnameButton");
    cth_nameEdit = neu<QLineEdit>(item, "cth_nameEdit");
    cth_nameEdit->setMinimumWidth(160);
    z10->addWidget(fthnameButton);
    z10->addWidget(cth_nameEdit);
    QHBoxLayout* z11 = zelle(gridLayout, "horizontalLayout_4", 1, 1);
    fthnummerButton = neu<QPushButton>(item, "fthnummerButton");
    cth_numEdit = neu<QLineEdit>(item, "cth_numEdit");
    cth_numEdit->setMinimumWidth(160);
    z11->addWidget(fthnummerButton);
    z11->addWidget(cth_numEdit);
    QHBoxLayout* z20 = zelle(gridLayout, "horizontalLayout_5", 2, 0);
    LSAP_BFMeldungsnummer = neu<QLabel>(item, "LSAP_BFMeldungsnummer");
    fSAPBFMeldungsnummerEdit = neu<QLineEdit>(item, "fSAPBFMeldungsnummerEdit");
    fSAPBFMeldungsnummerEdit->setMinimumWidth(150);
    z20->addWidget(LSAP_BFMeldungsnummer);
    z20->addWidget(fSAPBFMeldungsnummerEdit);
    QHBoxLayout* z21 = zelle(gridLayout, "horizontalLayout_6", 2, 1);
    LSAP_BNMeldungsnummer = neu<QLabel>(item, "LSAP_BNMeldungsnummer");
    fSAPBNMeldungsnummerEdit = neu<QLineEdit>(item, "fSAPBNMeldungsnummerEdit");
    fSAPBNMeldungsnummerEdit->setMinimumWidth(150);
    z21->addWidget(LSAP_BNMeldungsnummer);
    z21->addWidget(fSAPBNMeldungsnummerEdit);
    gridLayout_2->addLayout(gridLayout, 0, 2);
    // The stretching spacer in the row below takes up spare height, so the fields stay at the top
    // when the item grows.
    gridLayout_2->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 2);
    // Has to come last, because it sets texts on labels and buttons that must all exist by then.
    retranslateUi(item);
}

void CFehlerortItemNsVadroForm::retranslateUi(QWidget* item)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CFehlerorteItem_ns_vadro", text); };
    item->setWindowTitle(tr("CFehlerorteItem_ns_vadro"));
    fgemeindeButton->setText(tr("Gemeinde"));
    // Shown until a record's postcode replaces it; calling retranslateUi again puts this text back
    // over a postcode already on display.
    LPLZ->setText(tr("?????"));
    fortsteilButton->setText(tr("Ortsteil"));
    fthnameButton->setText(tr("TS-Name"));
    fthnummerButton->setText(tr("TS-Nummer"));
    LSAP_BFMeldungsnummer->setText(tr("SAP BF Meldungsnummer"));
    LSAP_BNMeldungsnummer->setText(tr("SAP BN-/2S Meldungsnummer"));
}

CFehlerorteItem_ns_vadro::CFehlerorteItem_ns_vadro(QWidget* eltern) : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    form.setupUi(this);
    const QColor farbe = gib_sv_farbe_nichtvdn().gib_qcolor();
    for (QWidget* w : {form.cgemeindeEdit, form.cortsteilEdit, form.cth_nameEdit, form.cth_numEdit})
        setze_hintergrundfarbe(w, farbe);
    connect(form.fgemeindeButton, &QPushButton::clicked, this, &CFehlerorteItem_ns_vadro::cgemeindeSlot);
    connect(form.fortsteilButton, &QPushButton::clicked, this, &CFehlerorteItem_ns_vadro::cortsteilSlot);
    connect(form.fthnameButton, &QPushButton::clicked, this, &CFehlerorteItem_ns_vadro::cth_nameSlot);
    connect(form.fthnummerButton, &QPushButton::clicked, this, &CFehlerorteItem_ns_vadro::cth_numSlot);
    // textChanged also fires for setText, not just for typing. Code that sets a field therefore
    // runs its text slot too, unless the field's signals are blocked, and the slot writes unless
    // fladen is set.
    connect(form.cgemeindeEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_ns_vadro::cgemeindeTextSlot);
    connect(form.cortsteilEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_ns_vadro::cortsteilTextSlot);
    connect(form.cth_nameEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_ns_vadro::cth_nameTextSlot);
    connect(form.cth_numEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_ns_vadro::cth_numTextSlot);
    connect(form.fSAPBFMeldungsnummerEdit, &QLineEdit::textChanged, this,
            &CFehlerorteItem_ns_vadro::fSAPBFMeldungsnummerSlot);
    connect(form.fSAPBNMeldungsnummerEdit, &QLineEdit::textChanged, this,
            &CFehlerorteItem_ns_vadro::fSAPBNMeldungsnummerSlot);
}

// Unlike a mere check of the record, this also demands a fault. True therefore guarantees that
// ffehlerort and its gib_stoerung() are not null, and the selection slots dereference both without
// asking again.
bool CFehlerorteItem_ns_vadro::darf_schreiben() const
{
    const CStoerung* st = ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
    return st && fbearbeitbar && !st->ist_schreibgeschuetzt();
}

// Runs the fault's plausibility check after a typed change. The message text is local and is not
// shown from here.
void CFehlerorteItem_ns_vadro::pruefe()
{
    CStoerung* st = ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
    if (!st) return;
    CQString meldungen;
    st->pruefe_plausibilitaet(meldungen, false);
}

// Binds the record and fills the fields from it. A null record fills nothing and leads to disabled
// inputs, since darf_schreiben() is then false.
void CFehlerorteItem_ns_vadro::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    const QSignalBlocker sperre(this);
    fladen = true;
    ffehlerort = afehlerort;
    // Lists read for the previous record must not be offered for the new one, so the lookup is
    // emptied on every binding.
    CVADRO_fe::loesche_gemeinden();
    CVADRO_fe::loesche_ortsteile();
    if (ffehlerort) {
        // Filling the fields writes nothing back.
        const QSignalBlocker g(form.cgemeindeEdit), o(form.cortsteilEdit), n(form.cth_nameEdit),
            k(form.cth_numEdit);
        CVDNFehlerort& fe = *ffehlerort;
        try {
            form.LPLZ->setText(fe.gib_plz());
            form.cgemeindeEdit->setText(fe.gib_teilort());
            form.cortsteilEdit->setText(fe.gib_undstat_name());
            form.cth_nameEdit->setText(fe.gib_betriebsmittelname());
            form.cth_numEdit->setText(fe.gib_betriebsmittelkenn());
            form.fSAPBFMeldungsnummerEdit->setText(fe.gib_stkabk());
            form.fSAPBNMeldungsnummerEdit->setText(fe.gib_meldnum());
            const CQString nummer = fe.gib_betriebsmittelkenn();
            const CStoerung* st = fe.gib_stoerung();
            // A writable record with a station number but no postcode is completed from the
            // station table; this is the one case in which binding changes the record. A stored
            // postcode rules it out, so completed records keep their values when bound again.
            // darf_schreiben() must stand before st->ist_schreibrechte(), because it is what
            // ensures that st is not null.
            if (fe.gib_plz().isEmpty() && !nummer.isEmpty() && darf_schreiben() && st->ist_schreibrechte()) {
                const QPair<CQString, CQString> plz = CVADRO_fe::gib_PLZ_Gemeindeschluessel(nummer, false);
                // The pair holds the postcode first and the municipality key second. Both are
                // written even if empty, and an empty postcode means that the lookup is tried
                // again at the next binding.
                fe.setze_plz(plz.first);
                fe.setze_gemeindeschluessel(plz.second);
                form.LPLZ->setText(plz.first);
                // A station the table does not know keeps the stored place.
                const CQString gemeinde = CVADRO_fe::gib_gemeinde(nummer, false);
                if (!gemeinde.isEmpty()) {
                    // The field's signals are blocked here, so its text slot does not run and the
                    // record has to be set explicitly.
                    fe.setze_gemeinde(gemeinde);
                    form.cgemeindeEdit->setText(gemeinde);
                }
                const CQString ortsteil = CVADRO_fe::gib_ortsteil(nummer);
                if (!ortsteil.isEmpty()) {
                    form.cortsteilEdit->setText(ortsteil);
                    fe.setze_undstat(ortsteil);
                }
            }
        } catch (CFehlerBasis& fehler) {
            // Catching the error here means that, once fang_element returns, fladen is still reset
            // and the inputs are still updated. Fields after the failing step keep what they
            // showed before.
            fang_element(fehler, "CFehlerorteItem_ns_vadro", __LINE__);
        }
    }
    fladen = false;
    // Needed after every change of the record, as its fault takes part in deciding whether the
    // inputs are open.
    aktualisiere_eingaben();
}

void CFehlerorteItem_ns_vadro::setze_nummer(int anr)
{
    fnummer = anr;
    form.fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_ns_vadro::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    aktualisiere_eingaben();
}

// Buttons and fields are opened or closed together. The state is worked out only on binding and in
// setze_bearbeitbar; the slots ask darf_schreiben() anew, so a fault protected in the meantime is
// still not written to.
void CFehlerorteItem_ns_vadro::aktualisiere_eingaben()
{
    const bool frei = darf_schreiben();
    for (QWidget* w : std::initializer_list<QWidget*>{
             form.fgemeindeButton, form.fortsteilButton, form.fthnameButton, form.fthnummerButton,
             form.cgemeindeEdit, form.cortsteilEdit, form.cth_nameEdit, form.cth_numEdit,
             form.fSAPBFMeldungsnummerEdit, form.fSAPBNMeldungsnummerEdit})
        w->setEnabled(frei);
}

// Keeps only the count; cortsteilSlot asks for the names again when its table is opened.
void CFehlerorteItem_ns_vadro::lade_ortsteile()
{
    fanz_ortsteile = CVADRO_fe::gib_ortsteile(CQString(form.cgemeindeEdit->text())).size();
}

// Depends on both fields, so they must hold the new municipality and district before the call. The
// cast turns the map's unsigned size into the int used for the counters.
void CFehlerorteItem_ns_vadro::lade_stationen()
{
    fanz_stationen = static_cast<int>(
        CVADRO_fe::gib_stationen(CQString(form.cgemeindeEdit->text()), CQString(form.cortsteilEdit->text())).size());
}

// ---- fields

void CFehlerorteItem_ns_vadro::cgemeindeTextSlot()
{
    // Runs on every change of the text, so the record follows the typing: entering Ab writes A
    // first and then Ab.
    if (fladen || !darf_schreiben()) return;
    const CQString text(form.cgemeindeEdit->text());
    // The municipality is kept in two places of the record, and both must get the same text, here
    // as well as in cgemeindeSlot.
    ffehlerort->setze_zwischenstat(text);
    ffehlerort->setze_gemeinde(text);
    pruefe();
}

void CFehlerorteItem_ns_vadro::cortsteilTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_undstat(CQString(form.cortsteilEdit->text()));
    pruefe();
}

// Typing a name changes the name alone; the station number and postcode are not looked up for it.
void CFehlerorteItem_ns_vadro::cth_nameTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_betriebsmittelname(CQString(form.cth_nameEdit->text()));
    pruefe();
}

// A typed number does not fetch name, district or postcode at once. If the postcode is still
// empty, setze_fehlerort can complete the place from this number at the next binding.
void CFehlerorteItem_ns_vadro::cth_numTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_betriebsmittelkenn(CQString(form.cth_numEdit->text()));
    pruefe();
}

// The two SAP fields share one writer; true selects the BF number and false the BN number. Their
// signals are not blocked while filling, so the test of fladen is what prevents writing back.
void CFehlerorteItem_ns_vadro::fSAPBFMeldungsnummerSlot()
{
    if (!fladen && darf_schreiben()) schreibe_sapnummer(form.fSAPBFMeldungsnummerEdit, *ffehlerort, true);
}

void CFehlerorteItem_ns_vadro::fSAPBNMeldungsnummerSlot()
{
    if (!fladen && darf_schreiben()) schreibe_sapnummer(form.fSAPBNMeldungsnummerEdit, *ffehlerort, false);
}

// ---- selections

CAuswahlTabelle* CFehlerorteItem_ns_vadro::neue_auswahl(int spalten, const QString& titel)
{
    // One table exists at a time, and it is deleted when the next one is opened, not when it
    // closes. That lets the callers read the chosen row after zeige_modal() has returned; the
    // pointer must not be kept beyond the next call.
    delete fauswahl;
    fauswahl = new CAuswahlTabelle(spalten, this);
    fauswahl->setWindowTitle(titel);
    return fauswahl;
}

void CFehlerorteItem_ns_vadro::cgemeindeSlot()
{
    if (!darf_schreiben()) return;
    const int id = ffehlerort->gib_stoerung()->gib_vadroideinsatz();
    CQString kundencenter;
    // With -1 no customer centre is set: nothing is read, the name in the title stays empty, and
    // the list is whatever the lookup already holds.
    if (id != -1) {
        kundencenter = gib_schluesseltext(id);
        CVADRO_fe::lese_gemeinde(kundencenter);
    }
    const QStringList gemeinden = CVADRO_fe::gib_gemeinden();
    fanz_gemeinden = gemeinden.size();
    if (fanz_gemeinden < 1) return;
    CAuswahlTabelle* dialog = neue_auswahl(1, tr("Gemeinden des Kundencenters '%1'").arg(kundencenter));
    dialog->setze_eintrag(0, CQString(tr("Gemeinde")), -1);
    const QString jetzt = form.cgemeindeEdit->text();
    // The flag is true for a row that equals the field's present text: with B in the field, the
    // rows A, B and C get false, true and false.
    for (const QString& g : gemeinden) dialog->fuege_zeile_an(QVector<QVariant>{g}, g == jetzt);
    dialog->passe_tabelle_an();
    // Leaving the table without a choice changes neither field nor record.
    if (!dialog->zeige_modal()) return;
    const CQString gemeinde = dialog->gib_spalte(0);
    // The record is written directly, although setText below can also trigger the text slot:
    // choosing the text already in the field emits no textChanged.
    ffehlerort->setze_zwischenstat(gemeinde);
    ffehlerort->setze_gemeinde(gemeinde);
    if (!gemeinde.isEmpty()) {
        form.cgemeindeEdit->setText(gemeinde);
        // Both counts are taken from the text of the fields, so they have to follow setText.
        lade_ortsteile();
        lade_stationen();
    } else {
        form.cgemeindeEdit->clear();
        CVADRO_fe::loesche_gemeinden();
    }
}

// Lists the districts of the municipality now in the field, whether it was typed or picked;
// without a match no table opens.
void CFehlerorteItem_ns_vadro::cortsteilSlot()
{
    if (!darf_schreiben()) return;
    const QString gemeinde = form.cgemeindeEdit->text();
    const QStringList ortsteile = CVADRO_fe::gib_ortsteile(CQString(gemeinde));
    fanz_ortsteile = ortsteile.size();
    if (fanz_ortsteile < 1) return;
    CAuswahlTabelle* dialog = neue_auswahl(1, tr("Ortsteile der Gemeinde '%1'").arg(gemeinde));
    dialog->setze_eintrag(0, CQString(tr("Ortsteil")), -1);
    const QString jetzt = form.cortsteilEdit->text();
    for (const QString& o : ortsteile) dialog->fuege_zeile_an(QVector<QVariant>{o}, o == jetzt);
    dialog->passe_tabelle_an();
    if (!dialog->zeige_modal()) return;
    const CQString ortsteil = dialog->gib_spalte(0);
    form.cortsteilEdit->setText(ortsteil);
    ffehlerort->setze_undstat(ortsteil);
    // An empty choice clears the district but leaves the station count as it was.
    if (!ortsteil.isEmpty()) lade_stationen();
}

void CFehlerorteItem_ns_vadro::cth_nameSlot() { waehle_station(true); }

void CFehlerorteItem_ns_vadro::cth_numSlot() { waehle_station(false); }

// Serves both station buttons. The parameter only decides which column comes first and which field
// marks the current row; the chosen station is stored in the same way.
void CFehlerorteItem_ns_vadro::waehle_station(bool nach_name)
{
    if (!darf_schreiben()) return;
    const CQString gemeinde(form.cgemeindeEdit->text());
    const CQString ortsteil(form.cortsteilEdit->text());
    // The map is keyed by station number, so the rows are added in text order of the numbers even
    // when choosing by name: 10 comes before 9.
    const std::map<QString, QString> stationen = CVADRO_fe::gib_stationen(gemeinde, ortsteil);
    fanz_stationen = static_cast<int>(stationen.size());
    if (fanz_stationen < 1) return;
    // Decides the title here and, after the choice, whether the station may fill in the district.
    const bool im_ortsteil = CVADRO_fe::ist_bekannter_ortsteil(ortsteil);
    const QString titel = im_ortsteil ? tr("Stationen der Ortsteile '%1'").arg(ortsteil)
                                      : tr("Stationen der Gemeinde '%1'").arg(gemeinde);
    CAuswahlTabelle* dialog = neue_auswahl(2, titel);
    dialog->setze_eintrag(0, CQString(nach_name ? tr("Name") : tr("Nummer")), -1);
    dialog->setze_eintrag(1, CQString(nach_name ? tr("Nummer") : tr("Name")), -1);
    const QString name_jetzt = form.cth_nameEdit->text();
    const QString nummer_jetzt = form.cth_numEdit->text();
    for (const auto& [nummer, name] : stationen) {
        if (nach_name)
            dialog->fuege_zeile_an(QVector<QVariant>{name, nummer}, name == name_jetzt);
        else
            dialog->fuege_zeile_an(QVector<QVariant>{nummer, name}, nummer == nummer_jetzt);
    }
    dialog->passe_tabelle_an();
    if (!dialog->zeige_modal()) return;
    // Undoes the column order used for the rows: by name, column 0 is the name and 1 the number;
    // by number it is the other way round.
    const CQString name = dialog->gib_spalte(nach_name ? 0 : 1);
    const CQString nummer = dialog->gib_spalte(nach_name ? 1 : 0);
    // An empty name means no station. Postcode and municipality key go with it, as they were
    // derived from the station, while municipality and district stay.
    if (name.isEmpty()) {
        form.cth_nameEdit->clear();
        form.cth_numEdit->clear();
        form.LPLZ->clear();
        ffehlerort->setze_betriebsmittelname(CQString());
        ffehlerort->setze_betriebsmittelkenn(CQString());
        ffehlerort->setze_gemeindeschluessel(CQString());
        ffehlerort->setze_plz(CQString());
        return;
    }
    // Looked up before any field or record value changes, so an error thrown by the lookup leaves
    // the old station complete.
    const QPair<CQString, CQString> plz = CVADRO_fe::gib_PLZ_Gemeindeschluessel(nummer, false);
    form.cth_nameEdit->setText(name);
    form.cth_numEdit->setText(nummer);
    // The postcode is a label without a slot, so only the explicit setze_plz below brings it into
    // the record.
    form.LPLZ->setText(plz.first);
    ffehlerort->setze_betriebsmittelname(name);
    ffehlerort->setze_betriebsmittelkenn(nummer);
    ffehlerort->setze_gemeindeschluessel(plz.second);
    ffehlerort->setze_plz(plz.first);
    // A known district in the field is kept. Otherwise the station supplies it, but only if the
    // table has one, so that text already entered is not replaced by nothing.
    if (!im_ortsteil) {
        const CQString stationsortsteil = CVADRO_fe::gib_ortsteil(nummer);
        if (!stationsortsteil.isEmpty()) {
            form.cortsteilEdit->setText(stationsortsteil);
            ffehlerort->setze_undstat(stationsortsteil);
        }
    }
}

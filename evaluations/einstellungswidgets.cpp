/*
 * Implements the settings row widgets, most of it the list field that opens a modal table instead
 * of a drop-down. A click goes through showPopup to list_released_slot, which builds rows from the
 * evaluation's search fields or from the stored choices, runs one of two dialogs and hands the
 * picked cell to uebernimm. That stores the value, usually redraws the text and emits the signal.
 * The shown text may be shortened, so the tool tip keeps the full text and is read back when the
 * table is next opened.
 */
#include "evaluations/einstellungswidgets.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cawauswahlliste.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QSet>

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CPList, CObjekt)

namespace {

constexpr int kSuchfelder = 99999999;
const char* const kTooltip = QT_TRANSLATE_NOOP("CPList", "Zum #Uebernehmen Tabellenzeile mit linker Maustaste anklicken.");

struct Suchfeld {
    QString klasse;
    QString label;
    QString typ;
};

QString ohne_zeilenumbruch(QString text) { return text.replace(QLatin1Char('\n'), QLatin1Char(' ')); }

}  // namespace

// The first item added to an empty combo box becomes its current one, so currentText() answers
// this text afterwards; list_released_slot relies on that.
void zeige_text(QComboBox* combo, const QString& text)
{
    combo->clear();
    combo->addItem(text);
}

CPPushButton::CPPushButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::released, this, &CPPushButton::button_released_slot);
}

void CPPushButton::button_released_slot() { emit button_released_signal(this); }

// activated fires only when the user picks an entry, also when it is the one already shown.
// Filling the box or setting its index from code therefore sends no combo_signal.
CPComboBox::CPComboBox(QWidget* parent, const CQString& name) : CComboBox(parent, name)
{
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &CPComboBox::combo_slot);
}

void CPComboBox::combo_slot(int) { emit combo_signal(this); }

// Typing reaches only the empty edit_slot. The signal goes out on editingFinished, that is on
// Return or when the field loses the focus, so receivers see a finished text and not each
// keystroke.
CPCLineEdit::CPCLineEdit(QWidget* parent) : CLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CPCLineEdit::edit_slot);
    connect(this, &QLineEdit::editingFinished, this, &CPCLineEdit::finished_slot);
}

void CPCLineEdit::edit_slot(const QString&) {}

void CPCLineEdit::finished_slot() { emit edit_signal(this); }

// The text colour is remembered here, before showPopup can turn it blue; hidePopup puts this
// colour back.
CPList::CPList(QWidget* parent, int typ, CBasisAuswertungen* auswertung)
    : QComboBox(parent), ftextfarbe(palette().color(QPalette::Text)), ftyp(typ), fauswertung(auswertung)
{
}

CPList::~CPList() = default;

void CPList::ausgabe(std::ostream& os) const { os << "CPList " << fwert.toStdString(); }

// Text wider than the limit loses characters from the end until the rest fits, then three more
// make room for the dots: if the first 12 of 20 characters fit, 9 characters and "..." are shown.
// With a limit of 0 any visible text shrinks to "...". The value in fwert is not touched.
void CPList::setze_text(const CQString& text)
{
    // An unregistered entry reads 0.
    const std::string schluessel("/Privat/Auswertungen/max_breit_popupbutton");
    int max = static_cast<int>(gib_uint_einstellung(schluessel));
    if (max == 0) max = gib_int_einstellung(schluessel);
    const QFontMetrics metrik(font());
    QString gezeigt = text;
    QString tipp;
    if (metrik.horizontalAdvance(text) > max) {
        tipp = text;
        int n = text.size();
        while (n >= 4 && metrik.horizontalAdvance(text.left(n)) > max) --n;
        gezeigt = text.left(std::max(0, n - 3)) + QStringLiteral("...");
    }
    // Without this flag a text that fits clears the tool tip, so that no tip of an earlier, longer
    // text is left for list_released_slot to take as the current entry.
    if (fimmer_tooltip) tipp = text;
    setToolTip(tipp);
    zeige_text(this, gezeigt);
}

// The first entry becomes the value at once, without a signal and without changing the shown text;
// an empty list clears the value.
void CPList::setze_auswahlliste(const QStringList& liste)
{
    fliste = liste;
    fwert = liste.isEmpty() ? QString() : liste.first();
}

// The base class's showPopup is not called, so no drop-down appears. The call returns only after
// the modal dialog has closed, and the text stays blue for that time.
void CPList::showPopup()
{
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::blue);
    setPalette(p);
    list_released_slot();
}

void CPList::hidePopup()
{
    QPalette p = palette();
    p.setColor(QPalette::Text, ftextfarbe);
    setPalette(p);
    QComboBox::hidePopup();
}

// Only code 18 looks at kennung: it is a key number if the sector interface says so, otherwise, or
// without an interface, a character string. Codes not listed give an empty name, which
// list_released_slot uses for fields without a table.
QString CPList::gib_typname(int datentyp, unsigned int kennung)
{
    switch (datentyp) {
    case 1:
        return tr("Flag");
    case 4:
        return tr("Gleitkommazahl");
    case 5:
    case 8:
        return tr("Ganzzahl");
    case 18: {
        CBasisAWInterface* iface = gib_aw_interface();
        if (iface && iface->ist_kennziffer(static_cast<int>(kennung))) return tr("Kennziffer");
        return tr("Zeichenfolge");
    }
    case 21:
        return tr("Datum/Zeit");
    case 22:
        return tr("Zeichenfolge");
    default:
        return QString();
    }
}

// fwert is set before the signal goes out, so a receiver calling gib_wert already gets the new
// value. An invalid value changes nothing and sends nothing.
bool CPList::uebernimm(const QVariant& wert)
{
    if (!wert.isValid()) return false;
    fwert = wert.toString();
    // For typ 16 the shown text serves as window title and column heading of the table, so a
    // choice must not overwrite it.
    if (ftyp != 16) setze_text(CQString(fwert));
    emit list_released_signal(this);
    return true;
}

void CPList::list_released_slot()
{
    CBasisAWInterface* iface = gib_aw_interface();
    const QStringList auswahl = gib_auswahlliste();
    const QString gezeigt = currentText();
    // Whether search fields are listed depends on the evaluation having a search catalogue, not on
    // ftyp; without one the stored choices are shown.
    const bool mitSuchfeldern = fauswertung && fauswertung->gib_suchkatalog(nullptr) != nullptr;

    // Search-field rows: class, label, type name.
    QVector<Suchfeld> suchfelder;
    if (mitSuchfeldern) {
        for (const auto kennung : fauswertung->combo_such_vector) {
            int schluessel = static_cast<int>(kennung);
            const CDBTabelle* tabelle = fauswertung->gib_suchkatalog(&schluessel);
            Suchfeld f;
            if (tabelle) f.label = ohne_zeilenumbruch(tabelle->gib_gui_name(static_cast<unsigned>(kennung)));
            if (iface) f.klasse = iface->gib_klassenname(static_cast<int>(kennung));
            // kSuchfelder serves here merely as a code that gib_typname does not know, so a field
            // without a table gets an empty type name.
            const int datentyp = tabelle ? static_cast<int>(tabelle->gib_datentyp(static_cast<unsigned>(kennung)))
                                         : kSuchfelder;
            f.typ = gib_typname(datentyp, static_cast<unsigned>(kennung));
            suchfelder.append(f);
        }
    }
    // Choice rows: distinct texts in ascending order.
    QStringList texte = auswahl;
    // std::unique removes only neighbouring duplicates, hence the sort first. The order is by
    // character code, so "Z" comes before "a".
    std::sort(texte.begin(), texte.end());
    texte.erase(std::unique(texte.begin(), texte.end()), texte.end());
    for (QString& t : texte) t = ohne_zeilenumbruch(t);

    // The dialog's corner lies at the right edge of the field, 300 pixels above its top: a field
    // 120 wide at screen position (400, 500) gives (520, 200).
    const QPoint ecke = mapToGlobal(QPoint(width(), 0)) - QPoint(0, 300);

    if (ftyp == 22) {
        auto* dialog = new CAuswahl_mitFilter(this, CQString("PopupView"), false, Qt::Dialog);
        dialog->setModal(true);
        dialog->setze_ueberschrift(CQString("Auswahl"), 0, 300);
        dialog->zeige_spalte(1);
        dialog->setze_liste(CAuswahl_mitFilter::CTextSet());
        dialog->setToolTip(tr(kTooltip));
        dialog->setWindowTitle(tr("Auswahl mit Filter"));
        dialog->resize(std::max(310, minimumSizeHint().width()), std::max(300, minimumSizeHint().height()));
        // The one-column filter dialog shows the search field's label, the
        // value the list dialog takes over too.
        if (mitSuchfeldern)
            for (const Suchfeld& f : suchfelder) dialog->fuege_zeile_an({f.label}, false);
        else
            for (const QString& t : texte) dialog->fuege_zeile_an({t}, false);
        dialog->show();
        dialog->move(ecke);
        // exec blocks until the dialog closes. Both outcomes call hidePopup, and on acceptance it
        // comes before uebernimm, so the text colour is back before receivers of the signal run.
        if (dialog->exec() == QDialog::Accepted) {
            hidePopup();
            // An accepted dialog can still report a cancelled choice; the old value then stays.
            if (!dialog->ist_abgebrochen()) uebernimm(dialog->gib_wert(0));
        } else {
            hidePopup();
        }
        return;
    }

    const int breite = ftyp == kSuchfelder ? 410 : 310;
    auto* dialog = new CAwAuswahlliste(this, CQString("PopupView"), true, Qt::Dialog);
    dialog->setToolTip(umlaute_aus_kuerzeln(CQString(kTooltip)));
    if (ftyp == 16) {
        dialog->setWindowTitle(gezeigt);
        dialog->setze_spalte(0, CQString(tr("Code")), -1);
        dialog->neue_spalte(CQString(gezeigt));
    } else if (ftyp == kSuchfelder) {
        dialog->setWindowTitle(tr("Liste mit Suchfeldern"));
        if (mitSuchfeldern) {
            dialog->setze_spalte(0, CQString(tr("Klasse")), -1);
            dialog->neue_spalte(CQString(tr("Suchfeld")));
            dialog->neue_spalte(CQString(tr("Typ")));
        } else {
            dialog->setze_spalte(0, CQString(tr("Suchfeld")), -1);
        }
    } else {
        dialog->setWindowTitle(umlaute_aus_kuerzeln(CQString("Auswahl")));
        dialog->setze_spalte(0, umlaute_aus_kuerzeln(CQString("Auswahlfeld")), -1);
    }
    dialog->resize(std::max(breite, minimumSizeHint().width()), std::max(300, minimumSizeHint().height()));

    // Finds the entry to preselect. Typ 16 and 4 compare with the stored value, the others with
    // the full text: the tool tip if there is one, because the shown text may end in "...".
    QString aktuell = fwert;
    if (ftyp != 16 && ftyp != 4) aktuell = toolTip().isEmpty() ? gezeigt : toolTip();
    int gewaehlt = -1;
    if (mitSuchfeldern) {
        for (const Suchfeld& f : suchfelder) {
            const int zeile = dialog->neue_zeile({f.klasse, f.label, f.typ}, false);
            // Labels may repeat among the search fields; the last matching row is the one
            // selected.
            if (f.label == aktuell) gewaehlt = zeile;
        }
    } else {
        for (const QString& t : texte) {
            QList<QVariant> werte{t};
            // The second column gets the part between the first and second semicolon: "12;Rot"
            // gives "Rot", an entry without a semicolon an empty cell. The first column keeps the
            // whole entry, which is what is compared with fwert.
            if (ftyp == 16) werte.append(t.section(QLatin1Char(';'), 1, 1));
            const int zeile = dialog->neue_zeile(werte, false);
            if (t == aktuell) gewaehlt = zeile;
        }
    }
    if (gewaehlt >= 0) dialog->waehle_zeile(gewaehlt, true);
    dialog->show();
    dialog->move(ecke);
    dialog->setze_letzte_spalte_dehnen(true);
    if (dialog->exec() == QDialog::Accepted) {
        hidePopup();
        // With search fields column 0 holds the class, so the label is taken from column 1; plain
        // choices have their text in column 0.
        uebernimm(dialog->gib_auswahl_wert(mitSuchfeldern ? 1 : 0));
    } else {
        hidePopup();
    }
}

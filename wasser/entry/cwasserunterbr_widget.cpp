/*
 * Shows the summary of a fault's supply interruptions: begin, calculated end, duration and two
 * totals. The constructor builds the form with placeholder texts, setze_stoerung stores the fault,
 * and aktualisiere reads all values from it again. Nothing here follows changes of the fault, so
 * whoever changes it must call aktualisiere. The two buttons alter no data either: they emit
 * signals that the owner has to act on.
 */
#include "wasser/entry/cwasserunterbr_widget.h"

#include "wasser/model/cwasserstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <new>

namespace {

// Numbers from this value upwards count as not set and are shown as a blank.
constexpr double kUnset = 99999999.0;

QString tr_form(const char* text) { return QCoreApplication::translate("ui_wasserunterbrwidget", text); }

QString zeittext(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return QString();
    return QString::fromStdString(zeit.gib_datum_zeit_text(true, false, false));
}

// Returns the label it was given, so a call can wrap the creation of a label and go on with its
// alignment.
QLabel* fett(QLabel* label)
{
    QFont schrift = label->font();
    schrift.setBold(true);
    schrift.setWeight(75);
    label->setFont(schrift);
    return label;
}

}  // namespace

CWasserUnterbr_widget::CWasserUnterbr_widget(QWidget* eltern, const char*, Qt::WindowFlags flags)
    : QWidget(eltern, flags)
{
    baue_formular();
    // Adds the duration format to the caption. It needs the finished form and must run once only,
    // as every further run would add the format again.
    textdLabel->setText(textdLabel->text() + QLatin1Char(' ') + gib_dauer_format_text());
    connect(neuVersorgButton, &QPushButton::clicked, this, &CWasserUnterbr_widget::neueVersorgung_Slot);
    connect(AlleVULoeschenButton, &QPushButton::clicked, this, &CWasserUnterbr_widget::AlleVULoeschen_Slot);
}

void CWasserUnterbr_widget::baue_formular()
{
    setObjectName(QStringLiteral("ui_wasserunterbrwidget"));
    setWindowTitle(tr_form("ui_wasserunterbrwidget"));
    resize(671, 122);
    setMaximumHeight(190);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout"));
    aussen->setSpacing(3);
    aussen->setContentsMargins(3, 3, 3, 3);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout1"));
    grid->setSpacing(3);
    aussen->addLayout(grid, 0, 0);
    // Creates a label, stores it in the member passed by reference and places it in the grid.
    // Texts such as "TVA" or "RN2" are placeholders until aktualisiere writes the values.
    auto label = [&](QLabel*& ziel, const char* name, const char* text, int zeile, int spalte) {
        ziel = new QLabel(tr_form(text), this);
        ziel->setObjectName(QLatin1String(name));
        ziel->setWordWrap(false);
        grid->addWidget(ziel, zeile, spalte);
        return ziel;
    };
    fett(label(textLabel1, "textLabel1", "Beginn der Versorgungsunterbr.", 0, 0));
    // The form's maximum width of 100 would cut the date under the platform font.
    label(ftvatextLabel, "ftvatextLabel", "TVA", 0, 1);
    fett(label(textdLabel, "textdLabel", "Dauer", 0, 2))->setAlignment(Qt::AlignCenter);
    textdLabel->setMinimumWidth(90);
    label(fvudauer_anz, "fvudauer_anz", "", 0, 3)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fvudauer_anz->setMinimumWidth(60);
    neuVersorgButton = new QPushButton(tr_form("Neue Versorgungsstufe"), this);
    neuVersorgButton->setObjectName(QStringLiteral("neuVersorgButton"));
    grid->addWidget(neuVersorgButton, 0, 4);
    fett(label(textLabel, "textLabel", "Berechn. Ende der Versorgungsunterbr.", 1, 0));
    label(ftvetextLabel, "ftvetextLabel", "TVE", 1, 1);
    // Covers rows 1 and 2 in columns 2 and 3 and takes the spare width, which keeps the buttons in
    // column 4 at the right edge.
    grid->addItem(new QSpacerItem(153, 40, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2, 2, 2);
    AlleVULoeschenButton = new QPushButton(tr_form("Alle VU-Stufen löschen"), this);
    AlleVULoeschenButton->setObjectName(QStringLiteral("AlleVULoeschenButton"));
    grid->addWidget(AlleVULoeschenButton, 1, 4, 2, 1);
    fett(label(textLabel3, "textLabel3", "Unterbr. LV", 2, 0));
    label(frn4textLabel, "frn4textLabel", "RN2", 2, 1);
    fett(label(textLabel4, "textLabel4", "Unterbr. LVMinuten", 3, 0));
    label(fro4textLabel, "fro4textLabel", "RO2", 3, 1);
}

void CWasserUnterbr_widget::setze_stoerung(CWasserStoerung* astoerung)
{
    // Thrown before anything is assigned, so the fault shown so far stays valid. Callers must pass
    // a fault or be ready for the exception.
    if (!astoerung) throw std::bad_alloc();
    fstoerung = astoerung;
    aktualisiere();
}

void CWasserUnterbr_widget::aktualisiere()
{
    if (!fstoerung) return;
    const bool vorher = blockSignals(true);
    const CZeitVDN beginn = fstoerung->gib_vu_beginn(0);
    const CZeitVDN ende = fstoerung->gib_vu_ende_berechnet(0);
    ftvatextLabel->setText(zeittext(beginn));
    ftvetextLabel->setText(zeittext(ende));
    // The difference is cast to unsigned, so an end before the begin must be caught first: -60
    // seconds would turn into 4294967236. From 08:00 to 09:30 gives 5400 seconds; equal times give
    // 0 and are still shown.
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || ende < beginn)
        fvudauer_anz->setText(QString());
    else
        fvudauer_anz->setText(formatiere_dauer_hhmm(
            static_cast<unsigned>(CZeitVDN::gib_differenz_sekunden(ende, beginn)), !ist_zeitformat_standard()));
    const int lv = fstoerung->gib_anzahl_lv(0);
    // A negative count is blank as well: -1 and 99999999 show a space, 0 shows "0".
    frn4textLabel->setText(lv >= static_cast<int>(kUnset) || lv < 0 ? QStringLiteral(" ") : QString::number(lv));
    const double lvmin = fstoerung->gib_lv_minuten(0);
    // Six significant digits: 150.25 is shown in full, 1234567 as 1.23457e+06.
    fro4textLabel->setText(lvmin >= kUnset ? QStringLiteral(" ") : QString::number(lvmin, 'g', 6));
    blockSignals(vorher);
}

void CWasserUnterbr_widget::neueVersorgung_Slot() { emit neueVersorgung_signal(); }

void CWasserUnterbr_widget::AlleVULoeschen_Slot()
{
    QMessageBox frage(QMessageBox::Question, gib_programmname(), tr("Alle Versorgungsstufen löschen?"),
                      QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr("Nein"), QMessageBox::NoRole);
    // Enter confirms with "Ja". Escape or closing the box counts as "Nein", and then no signal is
    // sent.
    frage.setDefaultButton(ja);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() == ja) emit LoescheAlleVU_signal();
}

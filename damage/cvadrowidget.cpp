/*
 * Keeps the fields of the extension page and one damage in step. Setting a damage fills the
 * fields; each change of a field then runs a slot that writes this one value back and emits
 * pruefe_daten_signal. The slots ask darf_schreiben first, so nothing is written before a damage
 * is set or while the page is being built.
 */
#include "damage/cvadrowidget.h"

#include "damage/ui_vadro.h"

#include "zevav/model/cschaden.h"

#include "foundation/widgets/czeitvdn.h"

#include <QDoubleValidator>
#include <QLocale>

namespace {

// Stands for a number that is not set, both when reading from the damage and when writing to it.
constexpr double KEIN_WERT = 99999999.0;

// "%1" in the general format with 6 significant digits and a point.
QString km_text(double wert) { return QString::number(wert, 'g', 6); }

}  // namespace

CVADROWidget::CVADROWidget(QWidget* parent, const char*, Qt::WindowFlags)
    : QWidget(parent), fform(std::make_unique<Ui::ui_VADRO>())
{
    fform->setupUi(this);
    fblockiert = true;
    blockSignals(true);
    // Owned by the page through the Qt parent and shared by both kilometre fields.
    fkmvalidator = new QDoubleValidator(this);
    fkmvalidator->setBottom(0.0);
    fkmvalidator->setDecimals(2);
    fkmvalidator->setNotation(QDoubleValidator::StandardNotation);
    // Must match the locale in which schreibe_km reads the text, so that typing and reading agree
    // on the decimal point.
    fkmvalidator->setLocale(QLocale::c());
    // Kilometres keep their decimal point: a comma would not read as a number.
    for (CLineEdit* feld : {fform->fkabellaenge, fform->ffehlerentfernung}) {
        feld->setze_dezimalpunkt_lassen(true);
        feld->setze_validator(fkmvalidator);
    }
    fform->fmelddatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    fform->fsanierdatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    connect(fform->fmeldender, &CLineEdit::text_changed_signal, this, &CVADROWidget::meldender_slot);
    connect(fform->fmelddatum, &QDateEdit::dateChanged, this, &CVADROWidget::melddatum_slot);
    connect(fform->fkabellaenge, &CLineEdit::text_changed_signal, this, &CVADROWidget::kabellaenge_slot);
    connect(fform->ffehlerentfernung, &CLineEdit::text_changed_signal, this, &CVADROWidget::fehlerentfernung_slot);
    connect(fform->fsanierdatum, &QDateEdit::dateChanged, this, &CVADROWidget::sanierdatum_slot);
    connect(fform->fsaniermethode, &CLineEdit::text_changed_signal, this, &CVADROWidget::saniermethode_slot);
    fblockiert = false;
    blockSignals(false);
}

// Defined here, where the form class is complete; the unique_ptr in the header could not delete
// it.
CVADROWidget::~CVADROWidget() = default;

void CVADROWidget::setze_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    if (!fschaden) return;
    fform->fmeldender->setze_text(fschaden->gib_string(e_d_s_meldname));
    // A low-voltage damage shows only the reporter and the report date; cable length, fault
    // distance and renovation are hidden and, except for the renovation date, not filled.
    if (fschaden->ist_niederspannung()) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 fform->Lkabellaenge, fform->fkabellaenge, fform->Lkabellaenge2, fform->Lfehlerentfernung,
                 fform->ffehlerentfernung, fform->Lfehlerentfernung2, fform->LSanierdatum, fform->fsanierdatum,
                 fform->Lsaniermethode, fform->fsaniermethode})
            w->hide();
    } else {
        fform->fsaniermethode->setze_text(fschaden->gib_string(e_d_s_saniermethode));
        const double laenge = fschaden->gib_double(e_d_d_kabellaenge);
        // An unset length is skipped rather than shown as 99999999; a stored 12.50 appears as
        // "12.5".
        if (laenge != KEIN_WERT) fform->fkabellaenge->setze_text(CQString(km_text(laenge)));
        const double entfernung = fschaden->gib_double(e_d_d_fehlerentfernung);
        if (entfernung != KEIN_WERT) fform->ffehlerentfernung->setze_text(CQString(km_text(entfernung)));
    }
    const QDate melddatum = fschaden->gib_zeit(e_d_v_melddatum).gib_qdatetime().date();
    // An invalid date is not passed on; the field keeps the date it shows.
    if (melddatum.isValid()) fform->fmelddatum->setDate(melddatum);
    const QDate sanierdatum = fschaden->gib_zeit(e_d_v_sanierdatum).gib_qdatetime().date();
    if (sanierdatum.isValid()) fform->fsanierdatum->setDate(sanierdatum);
}

void CVADROWidget::meldender_slot()
{
    if (!darf_schreiben()) return;
    fschaden->setze_string(e_d_s_meldname, fform->fmeldender->gib_text());
    emit pruefe_daten_signal();
}

// Common writer of both lengths; the caller names the column. "12.5" stores 12.5, while an emptied
// field does not convert and stores 99999999, so clearing the text also clears the value in the
// damage.
void CVADROWidget::schreibe_km(const QString& text, unsigned int spalte)
{
    if (!darf_schreiben()) return;
    bool ok = false;
    const double wert = QLocale::c().toDouble(text, &ok);
    fschaden->setze_double(spalte, ok ? wert : KEIN_WERT);
    emit pruefe_daten_signal();
}

void CVADROWidget::kabellaenge_slot() { schreibe_km(fform->fkabellaenge->text(), e_d_d_kabellaenge); }

void CVADROWidget::fehlerentfernung_slot() { schreibe_km(fform->ffehlerentfernung->text(), e_d_d_fehlerentfernung); }

void CVADROWidget::saniermethode_slot()
{
    if (!darf_schreiben()) return;
    fschaden->setze_string(e_d_s_saniermethode, fform->fsaniermethode->gib_text());
    emit pruefe_daten_signal();
}

void CVADROWidget::melddatum_slot()
{
    if (!darf_schreiben()) return;
    // The date field yields only a day, which is wrapped into the time type the damage stores.
    fschaden->setze_zeit(e_d_v_melddatum, CZeitVDN(fform->fmelddatum->date()));
    emit pruefe_daten_signal();
}

void CVADROWidget::sanierdatum_slot()
{
    if (!darf_schreiben()) return;
    fschaden->setze_zeit(e_d_v_sanierdatum, CZeitVDN(fform->fsanierdatum->date()));
    emit pruefe_daten_signal();
}

/*
 * Builds and runs a modal dialog in which a municipality narrows the districts and a district
 * narrows the streets. setze_modus has to run before exec, since it hides the unused boxes and
 * loads the lists through CRUSKEL_fe. The slots turn the chosen texts into numbers with the maps
 * kept there and refill the next box. UebernehmenSlot leaves the result in fergebnis, which the
 * function registered for the fault filter reads after exec.
 */
#include "zevav/master/lookups/ruskel_auswahl_ortsangabe.h"

#include "zevav/master/lookups/ruskel_fe.h"

#include "zevav/app/filter_kundenauswahl.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <memory>

namespace {

QString ui_text(const char* text) { return QCoreApplication::translate("ui_RUSKEL_auswahl_ortsangabe", text); }

// Separates district and municipality in the entries that CRUSKEL_fe::lese_ortsteile builds for
// the full list, as in Nord..Musterstadt. Both places must use the same separator, or the slots
// can't take the entry apart.
const QString ZWEI_PUNKTE = QStringLiteral("..");

// The label belongs to the form and has no text yet. Its width of 60 pixels is raised in
// retranslateUi once the text is known.
QLabel* beschriftung(QWidget* form, const char* name)
{
    auto* l = new QLabel(form);
    l->setObjectName(QLatin1String(name));
    l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    l->setMinimumSize(60, 0);
    l->setMaximumSize(60, 32767);
    l->setWordWrap(false);
    return l;
}

CComboBox* box(QWidget* form, const char* name)
{
    auto* b = new CComboBox(form, CQString(name));
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    b->setMinimumWidth(230);
    b->setEditable(false);
    return b;
}

QPushButton* knopf(QWidget* form, const char* name)
{
    auto* k = new QPushButton(form);
    k->setObjectName(QLatin1String(name));
    k->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    k->setMaximumSize(150, 32767);
    return k;
}

void fuelle(CComboBox* b, const CRUSKEL_fe::Karte& karte)
{
    for (const auto& eintrag : karte) b->addItem(eintrag.first, QVariant());
}

void fuelle(CComboBox* b, const QStringList& liste)
{
    for (const QString& t : liste) b->addItem(t, QVariant());
}

// An empty text means there is nothing to report. The lese functions of CRUSKEL_fe report a failed
// query themselves.
void melde(const CQString& fehler)
{
    if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
}

}  // namespace

void Ui_RUSKEL_auswahl_ortsangabe::setupUi(QDialog* form)
{
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("ui_RUSKEL_auswahl_ortsangabe"));
    form->resize(449, 207);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    fgemeindeLabel = beschriftung(form, "fgemeindeLabel");
    gridLayout->addWidget(fgemeindeLabel, 0, 0, 1, 1);
    cgemeindeBox = box(form, "cgemeindeBox");
    gridLayout->addWidget(cgemeindeBox, 0, 1, 1, 3);
    fortsteilLabel = beschriftung(form, "fortsteilLabel");
    gridLayout->addWidget(fortsteilLabel, 1, 0, 1, 1);
    cortsteilBox = box(form, "cortsteilBox");
    gridLayout->addWidget(cortsteilBox, 1, 1, 1, 3);
    fstrasseLabel = beschriftung(form, "fstrasseLabel");
    gridLayout->addWidget(fstrasseLabel, 2, 0, 1, 1);
    cstrasseBox = box(form, "cstrasseBox");
    cstrasseBox->setMaximumSize(32767, 32767);
    gridLayout->addWidget(cstrasseBox, 2, 1, 1, 3);

    // The layout takes over the spacer, which pushes the buttons to the lower edge when the window
    // grows.
    vertikal = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(vertikal, 3, 0, 1, 1);
    AbbrechenButton = knopf(form, "AbbrechenButton");
    gridLayout->addWidget(AbbrechenButton, 4, 0, 1, 2);
    horizontal = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontal, 4, 2, 1, 1);
    UebernehmenButton = knopf(form, "UebernehmenButton");
    gridLayout->addWidget(UebernehmenButton, 4, 3, 1, 1);

    // Comes last because it sets texts on labels and buttons that must exist by then.
    retranslateUi(form);
}

void Ui_RUSKEL_auswahl_ortsangabe::retranslateUi(QDialog* form)
{
    form->setWindowTitle(ui_text("Auswahl Ortsangabe"));
    fgemeindeLabel->setText(ui_text("Gemeinde"));
    fortsteilLabel->setText(ui_text("Ortsteil"));
    fstrasseLabel->setText(ui_text("Straße"));
    // 60 pixels at most, unless the text needs more under the platform font.
    for (QLabel* l : {fgemeindeLabel, fortsteilLabel, fstrasseLabel})
        l->setMaximumWidth(qMax(60, l->sizeHint().width()));
    AbbrechenButton->setText(ui_text("Abbrechen"));
    UebernehmenButton->setText(ui_text("Übernehmen"));
}

CRUSKEL_auswahl_ortsangabe::CRUSKEL_auswahl_ortsangabe(QWidget* eltern, const CQString& titel) : QDialog(eltern)
{
    form.setupUi(this);
    // Set after setupUi, which puts its own title on the window. setze_modus replaces this title
    // again.
    setWindowTitle(titel);
    connect(form.AbbrechenButton, &QPushButton::clicked, this, &CRUSKEL_auswahl_ortsangabe::AbbrechenSlot);
    connect(form.UebernehmenButton, &QPushButton::clicked, this, &CRUSKEL_auswahl_ortsangabe::UebernehmenSlot);
    // activated is sent for a choice by the user and not when the program fills a box, so loading
    // the lists in setze_modus or in a slot doesn't start the next slot.
    connect(form.cgemeindeBox, QOverload<int>::of(&QComboBox::activated), this,
            &CRUSKEL_auswahl_ortsangabe::GemeindeSlot);
    connect(form.cortsteilBox, QOverload<int>::of(&QComboBox::activated), this,
            &CRUSKEL_auswahl_ortsangabe::OrtsteilSlot);
    connect(form.cstrasseBox, QOverload<int>::of(&QComboBox::activated), this,
            &CRUSKEL_auswahl_ortsangabe::StrasseSlot);
}

CRUSKEL_auswahl_ortsangabe::~CRUSKEL_auswahl_ortsangabe() = default;

// Widgets are hidden here but not shown again, so a dialog serves one mode; the registered
// function creates a new one for each call. In street mode the street box stays empty until a
// district is picked.
void CRUSKEL_auswahl_ortsangabe::setze_modus(int modus)
{
    fmodus = modus;
    const QColor farbe = gib_sv_farbe_nichtvdn().gib_qcolor();
    for (CComboBox* b : {form.cgemeindeBox, form.cortsteilBox, form.cstrasseBox}) setze_basisfarbe(b, farbe);
    if (modus == 1) {
        setWindowTitle(tr("Auswahl Gemeinde"));
        // A municipality needs neither district nor street, so this mode returns before any
        // district is read.
        for (QWidget* w : {static_cast<QWidget*>(form.fstrasseLabel), static_cast<QWidget*>(form.cstrasseBox),
                           static_cast<QWidget*>(form.fortsteilLabel), static_cast<QWidget*>(form.cortsteilBox)})
            w->hide();
        melde(CRUSKEL_fe::lese_gemeinde(0));
        form.cgemeindeBox->clear();
        fuelle(form.cgemeindeBox, CRUSKEL_fe::gib_gemeinden(0));
        return;
    }
    if (modus == 2) {
        setWindowTitle(tr("Auswahl Ortsteil"));
        form.fstrasseLabel->hide();
        form.cstrasseBox->hide();
    } else {
        setWindowTitle(tr("Auswahl Strasse"));
    }
    // The municipality box lists set 0, the full district list set 1: both
    // are read here, so that neither depends on what earlier users read.
    CRUSKEL_fe::setze_ortsteile_zurueck(0);
    // Without the reset, lese_ortsteile would take a matching key as proof that the map is still
    // current and skip the query.
    CRUSKEL_fe::setze_ortsteile_zurueck(1);
    melde(CRUSKEL_fe::lese_gemeinde(0));
    // Has to run before the districts of set 1 are read, because the full list takes the
    // municipality names from the map of the same set.
    melde(CRUSKEL_fe::lese_gemeinde(1));
    form.cgemeindeBox->clear();
    fuelle(form.cgemeindeBox, CRUSKEL_fe::gib_gemeinden(0));
    form.cortsteilBox->clear();
    // The number 0 asks for the districts of all municipalities, each entry with its municipality
    // behind the two dots.
    fuelle(form.cortsteilBox, CRUSKEL_fe::gib_ortsteile(1, CQString("0")));
}

// Clears the result explicitly, since the registered function looks at the result and not at the
// return value of exec.
void CRUSKEL_auswahl_ortsangabe::AbbrechenSlot()
{
    fergebnis = CQString();
    reject();
}

void CRUSKEL_auswahl_ortsangabe::UebernehmenSlot()
{
    if (fmodus == 1) {
        const CQString name(form.cgemeindeBox->currentText());
        // The way from name to number and back gives the empty text for the empty entry and for a
        // name the map doesn't hold.
        fergebnis = CRUSKEL_fe::gib_gemeindename(0, CRUSKEL_fe::gib_gemeinde_nr(0, name));
    } else if (fmodus == 2) {
        const QString text = form.cortsteilBox->currentText();
        const int punkte = text.indexOf(ZWEI_PUNKTE);
        // An entry of the full list, such as Nord..Musterstadt, gives Nord. An entry without dots
        // comes from GemeindeSlot and is checked against the districts of set 0.
        if (punkte >= 0)
            fergebnis = CQString(text.left(punkte).trimmed());
        else
            fergebnis = CRUSKEL_fe::gib_ortsteilname(0, CRUSKEL_fe::gib_ortsteil_nr(0, CQString(text)));
    } else {
        fergebnis = CQString(form.cstrasseBox->currentText());
    }
    accept();
}

void CRUSKEL_auswahl_ortsangabe::GemeindeSlot(int)
{
    // The empty entry has the number 0, so choosing it brings back the full district list, this
    // time loaded into set 0.
    const CQString nummer = CRUSKEL_fe::gib_gemeinde_nr(0, CQString(form.cgemeindeBox->currentText()));
    form.cortsteilBox->clear();
    fuelle(form.cortsteilBox, CRUSKEL_fe::gib_ortsteile(0, nummer));
}

void CRUSKEL_auswahl_ortsangabe::OrtsteilSlot(int)
{
    QString ortsteil = form.cortsteilBox->currentText();
    const int punkte = ortsteil.indexOf(ZWEI_PUNKTE);
    if (punkte >= 0) {
        const QString rest = ortsteil.mid(punkte + ZWEI_PUNKTE.size());
        // With no second separator indexOf gives -1, and left(-1) returns the whole rest:
        // Nord..Musterstadt gives the municipality Musterstadt.
        const QString gemeinde = rest.left(rest.indexOf(ZWEI_PUNKTE)).trimmed();
        ortsteil = ortsteil.left(punkte).trimmed();
        // The full list was loaded into set 1, but the lookup below searches set 0. The districts
        // of this municipality are therefore read into set 0 first.
        CRUSKEL_fe::lese_ortsteile(0, CRUSKEL_fe::gib_gemeinde_nr(0, CQString(gemeinde)));
    }
    CQString nummer;
    if (!ortsteil.isEmpty()) nummer = CRUSKEL_fe::gib_ortsteil_nr(0, CQString(ortsteil));
    // The empty entry or an unknown district leaves the street box as it was.
    if (nummer.isEmpty()) return;
    form.cstrasseBox->clear();
    fuelle(form.cstrasseBox, CRUSKEL_fe::gib_strassen_oder_stationen(0, nummer));
}

// Nothing depends on the street; UebernehmenSlot reads the box itself.
void CRUSKEL_auswahl_ortsangabe::StrasseSlot(int) {}

void registriere_ruskel_ortsauswahl()
{
    // The present services are fetched, one entry is replaced and the whole set is written back,
    // so the other services keep their functions.
    SFilterauswahlDienste dienste = gib_filterauswahl_dienste();
    dienste.waehle_ort = [](QWidget* eltern, int art) -> std::optional<CQString> {
        // The dialog is destroyed when the function returns, although it has a parent; otherwise
        // dialogs would pile up until the parent goes.
        const auto dialog = std::make_unique<CRUSKEL_auswahl_ortsangabe>(
            eltern, CQString(CRUSKEL_auswahl_ortsangabe::tr("Auswahl Gemeinde")));
        dialog->setze_modus(art);
        dialog->exec();
        // Cancelled or nothing chosen: the filter list stays as it is.
        const CQString ergebnis = dialog->gib_ergebnis();
        if (ergebnis.isEmpty()) return std::nullopt;
        return ergebnis;
    };
    setze_filterauswahl_dienste(dienste);
}

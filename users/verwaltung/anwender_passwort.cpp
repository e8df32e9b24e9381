#include "users/verwaltung/anwender_passwort.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cvalidatoren.h"
#include "users/anmeldung/cuserman.h"
#include "users/verwaltung/formularraster.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace {
QString formtext_passwort(const char* text)
{
    return QCoreApplication::translate("anwender_passwort", text);
}

QString formtext_anwender(const char* text)
{
    return QCoreApplication::translate("Anwender", text);
}

QLabel* neues_label(QWidget* eltern, const char* name, const QString& text, int mindestbreite)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(false);
    if (mindestbreite > 0) label->setMinimumWidth(mindestbreite);
    return label;
}

QLineEdit* neues_eingabefeld(QWidget* eltern, const char* name, bool kennwort)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setMaxLength(100);
    feld->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    feld->setEchoMode(kennwort ? QLineEdit::Password : QLineEdit::Normal);
    return feld;
}

QPushButton* neuer_knopf(QWidget* eltern, const char* name, const QString& text,
                         const char* kuerzel)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setShortcut(QKeySequence(QLatin1String(kuerzel)));
    knopf->setAutoDefault(true);
    return knopf;
}
}  // namespace

// ---------------------------------------------------------------------------
// Canwender_passwort

Canwender_passwort::Canwender_passwort(QWidget* eltern, const CQString& name, int modus,
                                       Qt::WindowFlags flags)
    : CDialog(eltern, name, flags), fmodus(modus)
{
    baue_formular();
    richte_modus_ein();
}

Canwender_passwort::~Canwender_passwort()
{
    // No entry outlives the dialog.
    ePass->clear();
    ePass_n->clear();
    ePass_nb->clear();
}

void Canwender_passwort::baue_formular()
{
    setObjectName(gib_name().isEmpty() ? QStringLiteral("anwender_passwort") : QString(gib_name()));
    resize(360, 226);
    setMinimumSize(360, 100);
    setSizeGripEnabled(true);
    setWindowTitle(formtext_passwort("Kennwort Anwender/Bearbeiter"));

    gridLayout = neues_formularraster(this, "gridLayout");

    lUser = neues_label(this, "lUser", formtext_passwort("Anwender/Bearbeiter"), 120);
    cUser = neues_eingabefeld(this, "cUser", false);
    cUser->setEnabled(false);
    lUser1 = neues_label(this, "lUser1", formtext_passwort("Anwender/Bearbeiter"), 0);
    comboUser = new CComboBox(this, CQString("comboUser"));
    lPass = neues_label(this, "lPass", formtext_passwort("altes Kennwort"), 55);
    ePass = neues_eingabefeld(this, "ePass", true);
    lPass_n = neues_label(this, "lPass_n", formtext_passwort("neues Kennwort"), 55);
    ePass_n = neues_eingabefeld(this, "ePass_n", true);
    lPass_nb = neues_label(this, "lPass_nb", formtext_passwort("neues Kennwort bestätigen"), 140);
    ePass_nb = neues_eingabefeld(this, "ePass_nb", true);
    lModus = neues_label(this, "lModus", formtext_passwort("Modus"), 0);
    comboModus = new CComboBox(this, CQString("comboModus"));
    bNNOk = neuer_knopf(this, "bNNOk", formtext_passwort("&Ok"), "Alt+O");
    bNNOk->setDefault(true);
    bNNCancel = neuer_knopf(this, "bNNCancel", formtext_passwort("&Abbrechen"), "Alt+A");
    for (QPushButton* knopf : {bNNOk, bNNCancel}) {
        knopf->setFixedSize(80, 25);
    }

    gridLayout->addWidget(lUser, 0, 0);
    gridLayout->addWidget(cUser, 0, 1, 1, 3);
    gridLayout->addWidget(lUser1, 1, 0);
    gridLayout->addWidget(comboUser, 1, 1, 1, 3);
    gridLayout->addWidget(lPass, 2, 0);
    gridLayout->addWidget(ePass, 2, 1, 1, 3);
    gridLayout->addWidget(lPass_n, 3, 0);
    gridLayout->addWidget(ePass_n, 3, 1, 1, 3);
    gridLayout->addWidget(lPass_nb, 4, 0);
    gridLayout->addWidget(ePass_nb, 4, 1, 1, 3);
    gridLayout->addWidget(lModus, 5, 0);
    gridLayout->addWidget(comboModus, 5, 1, 1, 3);
    gridLayout->addItem(new QSpacerItem(20, 80, QSizePolicy::Minimum, QSizePolicy::Expanding), 6,
                        2);
    gridLayout->addItem(new QSpacerItem(390, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 7,
                        0, 1, 2);
    gridLayout->addWidget(bNNOk, 7, 2);
    gridLayout->addWidget(bNNCancel, 7, 3);
}

void Canwender_passwort::richte_modus_ein()
{
    ePass_n->setFocus();
    lModus->hide();
    comboModus->hide();

    setTabOrder(cUser, comboUser);
    setTabOrder(comboUser, ePass);
    setTabOrder(ePass, ePass_n);
    setTabOrder(ePass_n, ePass_nb);
    setTabOrder(ePass_nb, comboModus);
    setTabOrder(comboModus, bNNOk);
    setTabOrder(bNNOk, bNNCancel);

    if (fmodus == MODUS_AENDERN) {
        setWindowTitle(tr("Kennwort ändern"));
        lUser1->hide();
        comboUser->hide();
    } else if (fmodus == MODUS_SETZEN) {
        setWindowTitle(tr("Kennwort setzen"));
        ePass->hide();
        lPass->hide();
        lUser1->hide();
        comboUser->hide();
    } else {
        ePass->setFocus();
        lPass->setText(tr("Kennwort"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{lUser, cUser, ePass_nb, ePass_n, lPass_n, lPass_nb})
            w->hide();
    }

    // Any case, blanks only inside, Latin-1 only, apostrophes allowed.
    ePass_n->setValidator(new CStringValidator(false, false, this, true, CQString(), true));

    connect(comboUser, &QComboBox::textActivated, this,
            &Canwender_passwort::comboUser_slot);
    connect(bNNOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Canwender_passwort::languageChange() {}

void Canwender_passwort::comboUser_slot(const QString& astring)
{
    Q_UNUSED(astring);
    fuelle_modul_combobox(comboModus, CQString());
}

namespace {
// The login check's view of the mode-2 dialog.
class CKennwortAnmeldedialog : public CAnmeldeDialog {
public:
    explicit CKennwortAnmeldedialog(QWidget* eltern)
        : fdialog(eltern, CQString("pass"), Canwender_passwort::MODUS_ANMELDUNG)
    {
    }

    void setze_anwenderfeld(const CQString& anwender) override { fdialog.cUser->setText(anwender); }
    QComboBox* gib_anwender_combobox() override { return fdialog.comboUser; }
    QComboBox* gib_modul_combobox() override { return fdialog.comboModus; }
    void zeige_modulauswahl() override
    {
        fdialog.lModus->show();
        fdialog.comboModus->show();
    }
    void leere_kennwort() override { fdialog.ePass->clear(); }
    CQString gib_kennwort() const override { return CQString(fdialog.ePass->text()); }
    bool ausfuehren() override { return fdialog.exec() == QDialog::Accepted; }

private:
    Canwender_passwort fdialog;
};
}  // namespace

std::unique_ptr<CAnmeldeDialog> erzeuge_kennwort_anmeldedialog(QWidget* eltern)
{
    return std::make_unique<CKennwortAnmeldedialog>(eltern);
}

bool frage_kennwortaenderung(const CQString& anwender, CKennwortEingabe& eingabe)
{
    Canwender_passwort dialog(gib_hauptwidget(), CQString("pass"),
                              Canwender_passwort::MODUS_AENDERN);
    dialog.cUser->setText(anwender);
    dialog.ePass_n->clear();
    dialog.ePass_nb->clear();
    if (dialog.exec() != QDialog::Accepted) return false;
    eingabe.alt = CQString(dialog.ePass->text());
    eingabe.neu = CQString(dialog.ePass_n->text());
    eingabe.bestaetigung = CQString(dialog.ePass_nb->text());
    return true;
}

// ---------------------------------------------------------------------------
// Canwender

Canwender::Canwender(QWidget* eltern, Qt::WindowFlags flags)
    : CDialog(eltern, CQString("Anwender"), flags)
{
    setObjectName(QStringLiteral("Anwender"));
    resize(400, 204);
    setMinimumSize(400, 180);
    setSizeGripEnabled(true);
    setWindowTitle(formtext_anwender("Anwenderkennung"));

    gridLayout = neues_formularraster(this, "gridLayout");

    textLabel1 = new QLabel(
        formtext_anwender("Bitte geben Sie Ihre Anwenderkennung ein (Benutzername)"), this);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    QFont schrift = textLabel1->font();
    schrift.setWeight(75);
    textLabel1->setFont(schrift);
    textLabel1->setAlignment(Qt::AlignCenter);
    textLabel1->setWordWrap(false);

    lUser = new QLabel(formtext_anwender("Anwender"), this);
    lUser->setObjectName(QStringLiteral("lUser"));
    lUser->setMinimumWidth(65);

    cUser = new CComboBox(this, CQString("cUser"));
    cUser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cUser->setDuplicatesEnabled(false);
    cUser->setToolTip(
        formtext_anwender("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));

    bNNOk = new QPushButton(formtext_anwender("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    bNNOk->setShortcut(QKeySequence(QStringLiteral("Alt+O")));
    bNNOk->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bNNOk->setMaximumSize(120, 25);
    bNNOk->setAutoDefault(true);
    bNNOk->setDefault(true);

    gridLayout->addWidget(textLabel1, 0, 0, 1, 3);
    gridLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 1,
                        1);
    gridLayout->addWidget(lUser, 2, 0);
    gridLayout->addWidget(cUser, 2, 1, 1, 2);
    gridLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 3,
                        2);
    gridLayout->addItem(new QSpacerItem(390, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4,
                        0, 1, 2);
    gridLayout->addWidget(bNNOk, 4, 2);
    setTabOrder(cUser, bNNOk);

    fuelle_benutzer_combobox(0, cUser, true, false, CQString());
    cUser->setEditable(!mit_benutzerverwaltung());
    connect(bNNOk, &QPushButton::clicked, this, &Canwender::results);
}

Canwender::~Canwender() = default;

void Canwender::languageChange() {}

int Canwender::results()
{
    const CQString name(cUser->currentText().trimmed());
    if (name.isEmpty()) {
        melde_kritisch(this, gib_programmname(), CQString(tr("Angabe für Anwender fehlt !")));
        return 1;
    }
    if (pruefe_anmeldung(cUser)) {
        setze_anwender(name);
        accept();
        return 0;
    }
    cUser->setze_aktuellen_text(gib_anwender());
    return 0;
}

/*
 * Builds the earth-fault page and writes each edit by the user straight into the CStoerung on
 * display. The constructor first creates the widgets through setupUi, then connects their signals
 * and fills the two lists. zeige_stoerung later copies a fault's values into the widgets. The flag
 * finitialisierung is true from construction until the first fault has been filled in, and again
 * during each later filling, so that signals raised by the filling do not write back.
 * darf_schreiben is the second gate, which every write to the fault has to pass.
 */
#include "zevav/entry/murvask_erdschlusserfassung.h"

#include "zevav/model/cstoerung.h"

#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

// Looks the text up in the context "ui_MURVASK_Erdschlusserfassung", which differs from the class
// context used for the list entries. Translation entries are tied to that string, so changing it
// loses them and the German source text appears.
QString tr_seite(const char* text)
{
    return QCoreApplication::translate("ui_MURVASK_Erdschlusserfassung", text, nullptr);
}

// The label gets no text here; retranslateUi supplies it. The parent widget owns the label.
QLabel* beschriftung(QWidget* seite, const char* name)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The list is editable, so the user may type a text that is not an entry. That is why
// verbinde_signale listens to editTextChanged as well as to activated.
CComboBox* liste(QWidget* seite, const char* name)
{
    auto* box = new CComboBox(seite, CQString());
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setToolTip(QString());
    return box;
}

}  // namespace

void ui_MURVASK_Erdschlusserfassung::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("MURVASK_Erdschlusserfassung"));
    seite->resize(420, 160);

    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    fleiterLabel = beschriftung(seite, "fleiterLabel");
    gridLayout->addWidget(fleiterLabel, 0, 0);
    // Created without a parent; addLayout below hands it to gridLayout. The check boxes inside are
    // still children of the page itself.
    leiterLayout = new QGridLayout();
    leiterLayout->setObjectName(QStringLiteral("leiterLayout"));
    // Holds the addresses of the member pointers, so the loop sets the members themselves. The
    // index is also the column: i = 1 creates checkL2 in column 1.
    QCheckBox** boxen[] = {&checkL1, &checkL2, &checkL3};
    const char* namen[] = {"checkL1", "checkL2", "checkL3"};
    for (int i = 0; i < 3; ++i) {
        *boxen[i] = new QCheckBox(seite);
        (*boxen[i])->setObjectName(QString::fromLatin1(namen[i]));
        leiterLayout->addWidget(*boxen[i], 0, i);
    }
    gridLayout->addLayout(leiterLayout, 0, 1);

    fdauerLabel = beschriftung(seite, "fdauerLabel");
    gridLayout->addWidget(fdauerLabel, 1, 0);
    ferddauerEdit = new QLineEdit(seite);
    ferddauerEdit->setObjectName(QStringLiteral("ferddauerEdit"));
    ferddauerEdit->setMinimumWidth(80);
    gridLayout->addWidget(ferddauerEdit, 1, 1);

    fortungLabel = beschriftung(seite, "fortungLabel");
    gridLayout->addWidget(fortungLabel, 2, 0);
    cortung = liste(seite, "cortung");
    gridLayout->addWidget(cortung, 2, 1);

    fkuppelLabel = beschriftung(seite, "fkuppelLabel");
    gridLayout->addWidget(fkuppelLabel, 3, 0);
    ckuppel = liste(seite, "ckuppel");
    gridLayout->addWidget(ckuppel, 3, 1);

    // The two spacers take up spare height below row 3 and spare width right of column 1, so the
    // fields stay together at the top left when the page grows.
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 1);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 4, 1);

    // Each call places its second widget behind its first, so every pair has to start with the
    // widget that ended the pair before.
    QWidget::setTabOrder(checkL1, checkL2);
    QWidget::setTabOrder(checkL2, checkL3);
    QWidget::setTabOrder(checkL3, ferddauerEdit);
    QWidget::setTabOrder(ferddauerEdit, cortung);
    QWidget::setTabOrder(cortung, ckuppel);

    // Has to follow the creation of all labels and check boxes, because it uses their pointers
    // untested.
    retranslateUi(seite);
    ckuppel->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(seite);
}

// Sets captions only. The list entries are translated once, in verbinde_signale, and a repeated
// call here leaves them as they are.
void ui_MURVASK_Erdschlusserfassung::retranslateUi(QWidget* seite)
{
    seite->setWindowTitle(tr_seite("Erdschlusserfassung"));
    fleiterLabel->setText(tr_seite("Betroffener Leiter"));
    checkL1->setText(tr_seite("L1"));
    checkL2->setText(tr_seite("L2"));
    checkL3->setText(tr_seite("L3"));
    fdauerLabel->setText(tr_seite("Erdschlussdauer"));
    fortungLabel->setText(tr_seite("Ortung von Erdschlüssen"));
    fkuppelLabel->setText(tr_seite("Netzgruppen gekuppelt in"));
}

CMURVASK_Erdschlusserfassung::CMURVASK_Erdschlusserfassung(QWidget* eltern)
    : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    // The order matters: verbinde_signale uses the widget pointers that setupUi sets.
    fform.setupUi(this);
    verbinde_signale();
}

CMURVASK_Erdschlusserfassung::~CMURVASK_Erdschlusserfassung() = default;

const QStringList& CMURVASK_Erdschlusserfassung::gib_kuppelstationen()
{
    static const QStringList stationen{
        QStringLiteral("UW Ahrenfeld"),  QStringLiteral("UW Birkenau"),   QStringLiteral("UW Dornstedt"),
        QStringLiteral("UW Eschbach"),   QStringLiteral("UW Falkenried"), QStringLiteral("UW Grünwalde"),
        QStringLiteral("UW Hohenfels"),  QStringLiteral("UW Kirchberg"),  QStringLiteral("UW Lindenhof"),
        QStringLiteral("UW Mühlbach"),   QStringLiteral("UW Nordheim"),   QStringLiteral("UW Rosenau"),
        QStringLiteral("UW Steinfeld"),  QStringLiteral("UW Waldkirch")};
    return stationen;
}

// Meant to run once per page. A second call would add every connection and every list entry again.
void CMURVASK_Erdschlusserfassung::verbinde_signale()
{
    // The first entry added to an empty editable list changes its edit text and so fires
    // editTextChanged. The flag makes the text slots ignore that.
    finitialisierung = true;
    // activated comes only from a choice by the user and may go straight to the writing slot.
    // editTextChanged also follows changes made by code, so it goes through a slot that tests
    // finitialisierung first.
    connect(fform.ckuppel, QOverload<int>::of(&QComboBox::activated), this, [this](int) { SlotKuppel(); });
    connect(fform.ckuppel, &QComboBox::editTextChanged, this, [this](const QString&) { SlotKuppeltext(); });
    connect(fform.cortung, QOverload<int>::of(&QComboBox::activated), this, [this](int) { SlotOrtung(); });
    connect(fform.cortung, &QComboBox::editTextChanged, this, [this](const QString&) { SlotOrtungtext(); });
    connect(fform.checkL1, &QCheckBox::released, this, [this] { SlotL1(); });
    connect(fform.checkL2, &QCheckBox::released, this, [this] { SlotL2(); });
    connect(fform.checkL3, &QCheckBox::released, this, [this] { SlotL3(); });
    connect(fform.ferddauerEdit, &QLineEdit::textChanged, this, [this](const QString&) { Slotdauertext(); });

    const QColor farbe = gib_sv_farbe_nichtvdn().gib_qcolor();
    for (QWidget* w : std::initializer_list<QWidget*>{fform.ckuppel, fform.cortung, fform.checkL1, fform.checkL2,
                                                      fform.checkL3, fform.ferddauerEdit})
        setze_hintergrundfarbe(w, farbe);

    fform.cortung->addItem(tr("eindeutig"));
    fform.cortung->addItem(tr("mehrdeutig"));
    fform.cortung->addItem(tr("nicht möglich"));
    // This entry has index 0, so the stations follow from index 1 ("UW Ahrenfeld") to index 14
    // ("UW Waldkirch").
    fform.ckuppel->addItem(tr("Nicht gekuppelt"));
    for (const QString& station : gib_kuppelstationen())
        fform.ckuppel->addItem(QCoreApplication::translate("CMURVASK_Erdschlusserfassung", station.toUtf8().constData()));
}

// Keeps the pointer, not a copy. The fault must outlive its display, because later edits write
// through it.
void CMURVASK_Erdschlusserfassung::zeige_stoerung(CStoerung* astoerung)
{
    if (!astoerung) return;
    fstoerung = astoerung;
    finitialisierung = true;
    fform.checkL1->setChecked(fstoerung->ist_vadrol1());
    fform.checkL2->setChecked(fstoerung->ist_vadrol2());
    fform.checkL3->setChecked(fstoerung->ist_vadrol3());
    // A stored text that is not in the list is added first, so that it can be shown and chosen.
    // Such an entry stays in the list for faults shown later. An empty text is never added.
    const auto waehle = [](CComboBox* box, const CQString& text) {
        if (!text.isEmpty() && !box->enthaelt_text(text)) box->addItem(text);
        box->setze_aktuellen_text(text);
    };
    waehle(fform.ckuppel, fstoerung->gib_murvask_kuppel());
    waehle(fform.cortung, fstoerung->gib_murvask_ortung());
    fform.ferddauerEdit->setText(fstoerung->gib_murvask_erddauer());
    // Lowered only after the last field is filled; any earlier, and setText on the duration would
    // be taken for an edit by the user.
    finitialisierung = false;
}

bool CMURVASK_Erdschlusserfassung::darf_schreiben() const
{
    // The null test has to come first because the last test reads the fault. finitialisierung is
    // not tested here, so slots that code can trigger check it themselves.
    return fstoerung && feditierbar && !fstoerung->ist_schreibgeschuetzt();
}

void CMURVASK_Erdschlusserfassung::SlotKuppel()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_murvask_kuppel(CQString(fform.ckuppel->currentText()));
}

void CMURVASK_Erdschlusserfassung::SlotKuppeltext()
{
    if (finitialisierung) return;
    SlotKuppel();
}

void CMURVASK_Erdschlusserfassung::SlotOrtung()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_murvask_ortung(CQString(fform.cortung->currentText()));
}

void CMURVASK_Erdschlusserfassung::SlotOrtungtext()
{
    if (finitialisierung) return;
    SlotOrtung();
}

void CMURVASK_Erdschlusserfassung::SlotL1()
{
    // Forwards to SlotL3, which stores all three conductors together.
    if (finitialisierung) return;
    SlotL3();
}

void CMURVASK_Erdschlusserfassung::SlotL2()
{
    if (finitialisierung) return;
    SlotL3();
}

void CMURVASK_Erdschlusserfassung::SlotL3()
{
    if (finitialisierung || !darf_schreiben()) return;
    // Writes all three boxes whichever one was clicked. This is correct for the other two because
    // zeige_stoerung has set them from the same fault.
    fstoerung->setze_vadrol1(fform.checkL1->isChecked());
    fstoerung->setze_vadrol2(fform.checkL2->isChecked());
    fstoerung->setze_vadrol3(fform.checkL3->isChecked());
}

void CMURVASK_Erdschlusserfassung::Slotdauertext()
{
    // Runs on every change of the text, so typing "1,5" stores "1", "1," and "1,5" in turn. The
    // text is handed over without any number check.
    if (finitialisierung || !darf_schreiben()) return;
    fstoerung->setze_murvask_erddauer(CQString(fform.ferddauerEdit->text()));
}

void registriere_erdschlussseite()
{
    // The hook keeps a factory without captured state, and the entry form passed to it is not
    // used. Each call creates a new page that belongs to the given parent widget.
    gib_erfassungsseiten().erzeuge_erdschlussseite = [](QWidget* eltern, CErfassungsform*) -> CErfassungsseite* {
        return new CMURVASK_Erdschlusserfassung(eltern);
    };
}

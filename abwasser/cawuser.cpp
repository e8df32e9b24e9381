/*
 * Asks for the user identification and makes the entered name the current user. setupUi builds the
 * form, and the constructor wires it and fills the box with the users. The Ok button leads to
 * results, which checks the entry, stores it and then closes the dialog; a bad entry leaves the
 * dialog open for another try.
 */
#include "abwasser/cawuser.h"

#include "abwasser/caweinstellungen.h"

#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("Anwender", text); }

}  // namespace

void Ui_Anwender::setupUi(QDialog* dialog)
{
    // A name set by the caller beforehand is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Anwender"));
    dialog->resize(400, 204);
    dialog->setMinimumSize(400, 180);
    dialog->setSizeGripEnabled(true);
    dialog->setWindowTitle(tr_form("Anwenderkennung"));
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    textLabel1 = new QLabel(tr_form("Bitte geben Sie Ihre Anwenderkennung ein (Benutzername)"), dialog);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    QFont fett = textLabel1->font();
    fett.setBold(true);
    textLabel1->setFont(fett);
    textLabel1->setAlignment(Qt::AlignCenter);
    textLabel1->setWordWrap(false);
    gridLayout->addWidget(textLabel1, 0, 0, 1, 3);
    // The expanding spacers in rows 1 and 3 take up extra height, so the input row stays between
    // them when the dialog is enlarged.
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);

    lUser = new QLabel(tr_form("Anwender"), dialog);
    lUser->setObjectName(QStringLiteral("lUser"));
    lUser->setMinimumWidth(65);
    gridLayout->addWidget(lUser, 2, 0);
    cUser = new CComboBox(true, dialog, CQString("cUser"));
    cUser->setDuplicatesEnabled(false);
    cUser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cUser->setToolTip(tr_form("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    gridLayout->addWidget(cUser, 2, 1, 1, 2);
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    // Spans columns 0 and 1 and takes the spare width, which keeps the button at the right edge.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0, 1, 2);
    bNNOk = new QPushButton(tr_form("&Ok"), dialog);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    // Must follow the button's text: setting a text with "&" creates a shortcut of its own and
    // would replace this one.
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNOk->setMaximumSize(120, 25);
    bNNOk->setDefault(true);
    gridLayout->addWidget(bNNOk, 4, 2);
    QWidget::setTabOrder(cUser, bNNOk);
}

CAWAnwender::CAWAnwender(QWidget* eltern) : QDialog(eltern)
{
    fui.setupUi(this);
    connect(fui.bNNOk, &QPushButton::clicked, this, &CAWAnwender::results);
    // The slot takes no argument, so the index sent with the signal is dropped.
    connect(fui.cUser, QOverload<int>::of(&QComboBox::activated), this, &CAWAnwender::bearbeiter_slot);
    CAWEinstellungen::lade_anwender_combo(false, fui.cUser);
    // The box must accept typed text, because results reads the current text and not a chosen
    // index.
    fui.cUser->setEditable(true);
}

CAWAnwender::~CAWAnwender() = default;

int CAWAnwender::results()
{
    // Blanks at the ends don't count: "  abc " is taken as "abc", and an entry of blanks alone is
    // treated as missing.
    const QString name = fui.cUser->currentText().trimmed();
    if (name.isEmpty()) {
        QMessageBox::critical(this, gib_programmname(),
                              QCoreApplication::translate("CAWAnwender", "Angabe für Anwender fehlt !"),
                              QMessageBox::Ok);
        return 1;
    }
    // The check gets the box itself, not the trimmed name. A refusal returns 1 like a missing
    // entry, and the dialog stays open.
    if (!CAWEinstellungen::ist_gueltiger_anwender(fui.cUser))
        return 1;
    // Stored before accept, so the new user is already in force when the caller's exec returns.
    CAWEinstellungen::setze_anwender(name, true);
    accept();
    return 0;
}

void CAWAnwender::bearbeiter_slot() {}

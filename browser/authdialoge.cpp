/*
 * Builds two login forms and runs one of them modally. frage_anmeldung picks the form type, and
 * the template fuehre_aus creates the dialog, lets the form fill it, replaces the placeholder icon
 * and intro, waits for the user and writes the result into the authenticator. The forms hold plain
 * pointers to widgets that the dialog owns, so those pointers are good only while the dialog
 * lives.
 */
#include "browser/authdialoge.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QStyle>

namespace {

// Serves both forms. The box is a child of the dialog, which destroys it, and the caller still has
// to place it in a layout.
QDialogButtonBox* baue_knoepfe(QDialog* dialog)
{
    auto* knoepfe = new QDialogButtonBox(dialog);
    knoepfe->setObjectName(QStringLiteral("buttonBox"));
    knoepfe->setOrientation(Qt::Horizontal);
    knoepfe->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return knoepfe;
}

// The name must be Latin-1, as must the one given to baue_label; kennwort masks the typed
// characters.
QLineEdit* baue_eingabe(QDialog* dialog, const char* name, bool kennwort)
{
    auto* eingabe = new QLineEdit(dialog);
    eingabe->setObjectName(QLatin1String(name));
    if (kennwort) eingabe->setEchoMode(QLineEdit::Password);
    return eingabe;
}

QLabel* baue_label(QDialog* dialog, const char* name)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

void Ui_PasswordDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("PasswordDialog"));
    dialog->resize(399, 148);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    iconLabel = baue_label(dialog, "iconLabel");
    hboxLayout->addWidget(iconLabel);
    introLabel = baue_label(dialog, "introLabel");
    QSizePolicy politik(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    politik.setHorizontalStretch(0);
    politik.setVerticalStretch(0);
    // setSizePolicy replaces the whole policy, so the label's own height-for-width flag is carried
    // over into the new one.
    politik.setHeightForWidth(introLabel->sizePolicy().hasHeightForWidth());
    introLabel->setSizePolicy(politik);
    hboxLayout->addWidget(introLabel);
    gridLayout->addLayout(hboxLayout, 0, 0, 1, 2);
    label = baue_label(dialog, "label");
    gridLayout->addWidget(label, 1, 0, 1, 1);
    userNameLineEdit = baue_eingabe(dialog, "userNameLineEdit", false);
    gridLayout->addWidget(userNameLineEdit, 1, 1, 1, 1);
    lblPassword = baue_label(dialog, "lblPassword");
    gridLayout->addWidget(lblPassword, 2, 0, 1, 1);
    passwordLineEdit = baue_eingabe(dialog, "passwordLineEdit", true);
    gridLayout->addWidget(passwordLineEdit, 2, 1, 1, 1);
    buttonBox = baue_knoepfe(dialog);
    gridLayout->addWidget(buttonBox, 3, 0, 1, 2);
    // Must come after the widgets are made, as it dereferences the labels.
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_PasswordDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PasswordDialog", "Authentifikation erforderlich"));
    // fuehre_aus overwrites this text and the intro below before the dialog is shown.
    iconLabel->setText(QCoreApplication::translate("PasswordDialog", "DUMMY ICON"));
    introLabel->setText(QCoreApplication::translate("PasswordDialog", "INTRO TEXT DUMMY"));
    label->setText(QCoreApplication::translate("PasswordDialog", "Benutzername:"));
    lblPassword->setText(QCoreApplication::translate("PasswordDialog", "Kennwort:"));
}

// Uses three columns, not two: the icon takes column 0 and the intro columns 1 and 2, while the
// field labels span 0 and 1 and the inputs stay in column 2.
void Ui_ProxyDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ProxyDialog"));
    dialog->resize(369, 144);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    iconLabel = baue_label(dialog, "iconLabel");
    gridLayout->addWidget(iconLabel, 0, 0, 1, 1);
    introLabel = baue_label(dialog, "introLabel");
    introLabel->setWordWrap(true);
    gridLayout->addWidget(introLabel, 0, 1, 1, 2);
    usernameLabel = baue_label(dialog, "usernameLabel");
    gridLayout->addWidget(usernameLabel, 1, 0, 1, 2);
    userNameLineEdit = baue_eingabe(dialog, "userNameLineEdit", false);
    gridLayout->addWidget(userNameLineEdit, 1, 2, 1, 1);
    passwordLabel = baue_label(dialog, "passwordLabel");
    gridLayout->addWidget(passwordLabel, 2, 0, 1, 2);
    passwordLineEdit = baue_eingabe(dialog, "passwordLineEdit", true);
    gridLayout->addWidget(passwordLineEdit, 2, 2, 1, 1);
    buttonBox = baue_knoepfe(dialog);
    gridLayout->addWidget(buttonBox, 3, 0, 1, 3);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_ProxyDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("ProxyDialog", "Proxy Authentifikation"));
    iconLabel->setText(QCoreApplication::translate("ProxyDialog", "ICON"));
    introLabel->setText(QCoreApplication::translate("ProxyDialog", "Connect to proxy"));
    usernameLabel->setText(QCoreApplication::translate("ProxyDialog", "benutzername:"));
    passwordLabel->setText(QCoreApplication::translate("ProxyDialog", "kennwort:"));
}

namespace {

// Works for a form with setupUi and the members iconLabel, introLabel, userNameLineEdit and
// passwordLineEdit; the two forms share these names but no base class. auth must not be null,
// which frage_anmeldung ensures. On return it holds either the typed pair or an empty
// authenticator.
template <class Form>
void fuehre_aus(QWidget* eltern, const QString& intro, QAuthenticator* auth)
{
    // On the heap: the parent may go while the dialog runs and takes it along.
    QPointer<QDialog> dialog = new QDialog(eltern, Qt::Sheet);
    Form form;
    form.setupUi(dialog);
    QStyle* stil = eltern ? eltern->style() : dialog->style();
    form.iconLabel->setText(QString());
    form.iconLabel->setPixmap(stil->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, eltern).pixmap(32, 32));
    // Set after setupUi, whose retranslateUi would otherwise overwrite it with the placeholder.
    form.introLabel->setText(intro);
    form.introLabel->setWordWrap(true);
    // exec runs an event loop in which the parent can destroy the dialog. The QPointer is then
    // null, so it is tested after exec and the form's dangling pointers are not read.
    const bool angenommen = dialog->exec() == QDialog::Accepted && dialog;
    if (angenommen) {
        auth->setUser(form.userNameLineEdit->text());
        auth->setPassword(form.passwordLineEdit->text());
    } else {
        // An empty authenticator cancels the request.
        *auth = QAuthenticator();
    }
    // Does nothing when the parent has already destroyed the dialog, since the pointer is null
    // then.
    delete dialog.data();
}

}  // namespace

void frage_anmeldung(QWidget* eltern, EAnmeldeform form, const QString& intro, QAuthenticator* auth)
{
    // Without an authenticator there is nowhere to put the answer, so no dialog appears.
    if (!auth) return;
    if (form == EAnmeldeform::proxy)
        fuehre_aus<Ui_ProxyDialog>(eltern, intro, auth);
    else
        fuehre_aus<Ui_PasswordDialog>(eltern, intro, auth);
}

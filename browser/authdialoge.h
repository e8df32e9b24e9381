// The forms that ask for a user name and a password when a page (or its
// server) or a proxy wants authentication, and the run of one of them.
#pragma once

#include <QString>

class QAuthenticator;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

class Ui_PasswordDialog {
public:
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* introLabel = nullptr;
    QLabel* label = nullptr;
    QLineEdit* userNameLineEdit = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* passwordLineEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    // Builds the children on the dialog, sets the texts and connects the
    // buttons and the dialog's on_<object>_<signal> slots.
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class Ui_ProxyDialog {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* introLabel = nullptr;
    QLabel* usernameLabel = nullptr;
    QLineEdit* userNameLineEdit = nullptr;
    QLabel* passwordLabel = nullptr;
    QLineEdit* passwordLineEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class PasswordDialog : public Ui_PasswordDialog {};
class ProxyDialog : public Ui_ProxyDialog {};
}  // namespace Ui

enum class EAnmeldeform { seite, proxy };

// Runs the form modally on a sheet over eltern with the question icon and
// the intro rich text (the caller escapes what it inserts). OK hands the
// typed name and password to auth; Cancel leaves it empty, which refuses
// the request.
void frage_anmeldung(QWidget* eltern, EAnmeldeform form, const QString& intro, QAuthenticator* auth);

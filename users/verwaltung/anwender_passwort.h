// The password dialog (change, set, login) and the start-up dialog that asks
// for the user name. The dialogs compare nothing: callers read the fields
// right after exec() and check, hash or encrypt themselves.
#pragma once

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/cdialog.h"

#include <memory>

class CComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class Canwender_passwort : public CDialog {
    Q_OBJECT
public:
    // Modes of the form.
    enum { MODUS_AENDERN = 0, MODUS_SETZEN = 1, MODUS_ANMELDUNG = 2 };

    // Mode 0: own password (old, new, confirmation); 1: an administrator sets
    // a user's password (new, confirmation); 2 and any other value: login
    // (user list, one password, module).
    Canwender_passwort(QWidget* eltern, const CQString& name, int modus,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~Canwender_passwort() override;

    int gib_modus() const { return fmodus; }

    // Form widgets, reached by the callers by their names.
    QGridLayout* gridLayout = nullptr;
    QLabel* lUser = nullptr;
    QLineEdit* cUser = nullptr;  // user name set by the caller; disabled
    QLabel* lUser1 = nullptr;
    CComboBox* comboUser = nullptr;
    QLabel* lPass = nullptr;
    QLineEdit* ePass = nullptr;  // old password; the password in mode 2
    QLabel* lPass_n = nullptr;
    QLineEdit* ePass_n = nullptr;  // new password (Latin-1, no outer blanks)
    QLabel* lPass_nb = nullptr;
    QLineEdit* ePass_nb = nullptr;  // confirmation
    QLabel* lModus = nullptr;
    CComboBox* comboModus = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    virtual void languageChange();
    // Refills comboModus for the chosen user; the text is not used.
    void comboUser_slot(const QString& astring);

private:
    void baue_formular();
    void richte_modus_ein();

    int fmodus;
};

// The login form of the login check: Canwender_passwort in mode 2. The
// user-administration services return it from erzeuge_anmeldedialog.
std::unique_ptr<CAnmeldeDialog> erzeuge_kennwort_anmeldedialog(QWidget* eltern);

struct CKennwortEingabe;
// The password change of the current user: mode 0 with the user's name
// shown and the new fields empty; false when cancelled. Registered at
// start-up with setze_kennwort_aendern_dialog.
bool frage_kennwortaenderung(const CQString& anwender, CKennwortEingabe& eingabe);

// Asks for the user name at start-up; OK runs the login check and makes the
// name the current user.
class Canwender : public CDialog {
    Q_OBJECT
public:
    explicit Canwender(QWidget* eltern, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Canwender() override;

    QGridLayout* gridLayout = nullptr;
    QLabel* textLabel1 = nullptr;
    QLabel* lUser = nullptr;
    CComboBox* cUser = nullptr;
    QPushButton* bNNOk = nullptr;

public slots:
    virtual void languageChange();
    // 1 when the name was missing, else 0; accepts after a successful login.
    virtual int results();
};

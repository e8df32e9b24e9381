// Pages of the electricity settings dialog that only some customer versions
// see: the customer page (control-system directory, ticker directory,
// department name, MAPI mail lists, XML import display, DSO option) and the
// VDN evaluation page. Plain forms: the dialog hides, relabels, fills and
// connects them.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class Ui_einstellungen_droenmel {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* fleitsystemdirLabel = nullptr;
    QLabel* fleitsystemdir = nullptr;
    QPushButton* leitsystemdirButton = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QLabel* ftickerdirLabel = nullptr;
    QLabel* ftickerdir = nullptr;
    QPushButton* tickerdirButton = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* LAbt = nullptr;
    QLineEdit* fAbteilungsbez = nullptr;
    QGroupBox* mapimail_presse = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QLabel* profilename_lab_presse = nullptr;
    QLineEdit* profilename_presse = nullptr;
    QLabel* mapipasswd_lab_presse = nullptr;
    QLineEdit* mapipasswd_presse = nullptr;
    QLabel* mapito_lab_presse = nullptr;
    QLineEdit* mapito_presse = nullptr;
    QGroupBox* mapimail_dulvem = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    QLabel* profilename_lab_dulvem = nullptr;
    QLineEdit* profilename_dulvem = nullptr;
    QLabel* mapipasswd_lab_dulvem = nullptr;
    QLineEdit* mapipasswd_dulvem = nullptr;
    QLabel* mapito_lab_dulvem = nullptr;
    QLineEdit* mapito_dulvem = nullptr;
    QGroupBox* groupImport = nullptr;
    QGridLayout* gridLayout4 = nullptr;
    QCheckBox* xNSImportAnzeige = nullptr;
    QCheckBox* xMSImportAnzeige = nullptr;
    QCheckBox* xHSImportAnzeige = nullptr;
    QGroupBox* groupVU = nullptr;
    QGridLayout* gridLayout5 = nullptr;
    QCheckBox* xDSOAuswertung = nullptr;
};

class Ui_einstellungen_vdnauswertung {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QPushButton* dirpushButtonAusw = nullptr;
    QLabel* fdirtextLabelAusw = nullptr;
    QGroupBox* auswertung_2_2 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QCheckBox* excelkonfAusw = nullptr;
};

class Ceinstellungen_droenmel : public CWidget {
    Q_OBJECT
public:
    Ceinstellungen_droenmel(QWidget* eltern = nullptr, const CQString& name = CQString());

    Ui_einstellungen_droenmel ui_einstellungen_droenmel;
};

class Ceinstellungen_vdnauswertung : public CWidget {
    Q_OBJECT
public:
    Ceinstellungen_vdnauswertung(QWidget* eltern = nullptr, const CQString& name = CQString());

    Ui_einstellungen_vdnauswertung ui_einstellungen_vdnauswertung;
};

// The medium-voltage page: how the supply interruptions of a fault are
// captured at medium voltage. The dialog reads and writes its widgets.
class Ceinstellungen_mittelspannung : public CWidget {
    Q_OBJECT
public:
    Ceinstellungen_mittelspannung(QWidget* eltern = nullptr, const CQString& name = CQString());

    QGridLayout* gridLayout = nullptr;
    QGroupBox* buttonGVUSt = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    class QRadioButton* radioVUSt1 = nullptr;
    class QRadioButton* radioVUSt2 = nullptr;
    QCheckBox* xMSKunde = nullptr;
};

// The page of customer version 24: the responsible-person default and the
// cost-assignment switch (written at once) and the four fault-mail profiles
// (read and written by the dialog).
class Ceinstellungen_huvanto : public QWidget {
    Q_OBJECT
public:
    Ceinstellungen_huvanto(QWidget* eltern = nullptr, const CQString& name = CQString());

    QGridLayout* gridLayout_2 = nullptr;
    QGroupBox* groupVorgabeVerantwortlicher = nullptr;
    QCheckBox* cBVorgabeVerantwortlicher = nullptr;
    QGroupBox* groupKontierung_mit_Filter = nullptr;
    QCheckBox* cBKontierung_mit_Filter = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGroupBox* mapimail_presse = nullptr;
    QLabel* profilename_lab_presse = nullptr;
    QLineEdit* smtp_beginn = nullptr;
    QGroupBox* mapimail_dulvem = nullptr;
    QLabel* profilename_lab_dulvem = nullptr;
    QLineEdit* smtp_ende = nullptr;
    QGroupBox* mapimail_presse_2 = nullptr;
    QLabel* profilename_lab_presse_2 = nullptr;
    QLineEdit* smtp_beginn_ext = nullptr;
    QGroupBox* mapimail_dulvem_2 = nullptr;
    QLabel* profilename_lab_dulvem_2 = nullptr;
    QLineEdit* smtp_ende_ext = nullptr;

public slots:
    void SlotVorgabeVerantwortlicher();
    void SlotKontierung_mit_Filter();
};

// Mail goes out through SMTP profiles ("SMTP;..."); for any other (MAPI)
// profile the text that says so, empty for an SMTP or empty profile.
QString gib_mapi_hinweis(const QString& profil);

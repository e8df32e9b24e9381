// Modal dialog in which the user acknowledges a text: two headings, a rich-
// text browser, a check box and an optional row for the acknowledgement
// time. OK gives 1 whatever the box says; the caller reads ist_quittiert
// and gib_zeit.
#pragma once

#include "foundation/shell/cdialog.h"
#include "foundation/widgets/czeitvdn.h"

class CDatumLineEdit2;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTextBrowser;

class CBestaetigung : public CDialog {
    Q_OBJECT
public:
    // The flag is not used.
    CBestaetigung(QWidget* eltern = nullptr, const CQString& name = CQString(), bool flag = false);
    ~CBestaetigung() override;

    void setze_titel(const CQString& text);
    void setze_ueberschrift1(const CQString& text);
    void setze_ueberschrift2(const CQString& text);
    void setze_quittiert_text(const CQString& text);
    void setze_quittiert();
    bool ist_quittiert() const;
    // Rich text allowed.
    void setze_text(const CQString& text);
    void zeige_zeit();
    void verstecke_zeit();
    void setze_zeit(const CZeitVDN& zeit);
    CZeitVDN gib_zeit() const;
    // Whole file as text (UTF-8, else Windows-1252); empty when missing or
    // unreadable.
    static CQString lese_textdatei(const CQString& pfad);

    // The form, by object name.
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* fueberschrift1 = nullptr;
    QLabel* fueberschrift2 = nullptr;
    QLabel* fdata = nullptr;
    QTextBrowser* ftextbroser = nullptr;
    QCheckBox* fQuittiert = nullptr;
    QLabel* Lum = nullptr;
    CDatumLineEdit2* fum = nullptr;
    QPushButton* fumpB = nullptr;
    QPushButton* fumC = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QPushButton* OkButton = nullptr;

public slots:
    void OkSlot();
    void umSlot(bool aisvalid);
    void uebernahmeSlot();
    void clearSlot();

private:
    CZeitVDN fzeit;
};

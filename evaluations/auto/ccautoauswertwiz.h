// Sector-neutral base of the automatic-evaluation wizard: page 1 takes the
// report year, the operator, the Excel workbook, the job file and whether
// the data must be checked first; page 2 chooses the evaluations of the job
// file. The sector wizards supply the check and the operator list.
#pragma once

#include "evaluations/auto/autoauswertwiz_form.h"
#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QStringList>
#include <QWizard>

class QAbstractButton;
class QListWidgetItem;

class CCAutoAuswertWiz : public QWizard {
    Q_OBJECT
public:
    CCAutoAuswertWiz(QWidget* eltern, Qt::WindowFlags flags, const CQString& sparte);
    ~CCAutoAuswertWiz() override;

    // Appends the years (ascending, no repeats) and applies the newest;
    // false (with a warning) when there are none.
    bool setze_berichtsjahre(const QList<int>& jahre);
    // -1 when the shown year is no number.
    int gib_gewaehltes_jahr();
    CQString gib_gewaehlten_netzbetreiber();

    virtual void pruefe_datenbasis();
    virtual void pruefe_eingaben_1();
    virtual void pruefe_eingaben_2();
    virtual void fuelle_netzbetreiber();
    virtual void lese_jobdatei();
    virtual bool zeige_auswertung(QListWidgetItem* eintrag);
    virtual bool loesche_auswertung(QListWidgetItem* eintrag);

public slots:
    void finishButton_clicked_slot();
    void cancelButton_clicked_slot();
    void pushButtonExcel_slot();
    void pushButtonJob_slot();
    void pushButtonCheck_slot();
    void pruefe_eingaben_1_slot();
    void plusbutton_clicked_slot();
    void minusbutton_clicked_slot();
    void pageselected_slot(int seite);
    void alleButton_clicked_slot();
    void keineButton_clicked_slot();
    void zeigeButton_clicked_slot();
    void deleteButton_clicked_slot();
    void jahrgewaehlt_slot(const QString& text);
    void evugewaehlt_slot(const QString& text);

public:
    QStringList fnetzbetreiber_nummern;
    CQString fexcel_datei;
    CQString fjob_datei;
    CQString fpruef_text;
    int fjahr = -1;
    QAbstractButton* ffertig_button = nullptr;
    QAbstractButton* fweiter_button = nullptr;
    bool fpruefung_vorgabe = false;
    bool fnetzbetreiber_geprueft = true;
    bool ffilter_geprueft = false;
    bool fstoerungen_geprueft = false;
    bool fpruefung_ok = false;
    ui_autoauswertwiz fform;
    bool fauswahl_vorhanden = false;
    bool feingaben_ok = false;
    bool fohne_filter = false;
    bool fseite2_neu = true;
    CQString fsparte;

    // Short names of the form's lists, combo and message line.
    QListWidget*& falleAuswListBox = fform.falleAuswListBox;
    QListWidget*& fauswahlAuswListBox = fform.fauswahlAuswListBox;
    CComboBox*& fEVUCombo = fform.fEVUCombo;
    QLabel*& error_text = fform.error_text;

protected:
    // Shows the text on the message line.
    void zeige_fehlertext(const QString& text);

private:
    void setze_weiter(bool aktiv);
    void setze_fertig(bool aktiv);
    // The list's current entry moves to the end of ziel; quelle's entry now
    // at that row becomes selected; ziel is sorted.
    static void verschiebe_aktuellen(QListWidget* quelle, QListWidget* ziel);
    static void verschiebe_alle(QListWidget* quelle, QListWidget* ziel);
    void zeige_oder_loesche(bool loeschen);
};

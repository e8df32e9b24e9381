// The gas daily and monthly report: the loaded gas faults and messages of
// one report day (06:00 to 06:00 of the next day) or a range of them, or the
// gas-smell messages of one month, and their export into a workbook made
// from the customer's template. It only reads the loaded records.
#pragma once

#include "gas/kunden/cgastagesbericht_ui.h"

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QPointer>

#include <functional>

class CGasStoerung;
class CZeitVDN;
class QDate;

class CGasTagesBericht : public CWidget {
    Q_OBJECT
public:
    // modus 0 daily report, 1 monthly report.
    CGasTagesBericht(int modus, QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasTagesBericht() override;

    // Puts the report into a new sub-window of the main window's MDI area.
    void zeige_als_unterfenster();

    int gib_modus() const { return modus; }
    CQMdiSubWindow* gib_unterfenster() const { return unterfenster.data(); }
    const Ui_GasTagesBericht& gib_form() const { return form; }

    void fuelle_tagesbericht();
    void fuelle_monatsbericht();
    void exportiere_tagesbericht();
    void exportiere_monatsbericht();

    // What the report asks of its surroundings; a test may replace them.
    struct SDienste {
        // The file to write (filter name, suggested name, extension, caption);
        // empty when cancelled.
        std::function<QString(QWidget* eltern, const QString& typ, const QString& vorschlag, const QString& endung,
                              const QString& titel)>
            waehle_datei;
        // A critical message box.
        std::function<void(QWidget* eltern, const QString& titel, const QString& text)> melde_fehler;
        // The read right of the current user on a record.
        std::function<bool(const CGasStoerung& stoerung)> darf_lesen;
    };
    static SDienste& gib_dienste();

    // Start and end of the report window of the days (both ends included).
    static void gib_zeitraum(const QDate& von, const QDate& bis, bool zeitbereich, CZeitVDN& beginn,
                             CZeitVDN& ende);
    // The record's time: its fault begin, else its creation time.
    static CZeitVDN gib_berichtszeit(const CGasStoerung& stoerung);

public slots:
    virtual void refresh();
    virtual void SlotExportBericht();
    virtual void SlotEndeEnabled();

private:
    void lege_tagesspalten_an();
    void lege_monatsspalten_an();
    void lege_spalten_an(const char* const* koepfe, int anzahl);
    void fuelle_monatsauswahl();
    void schliesse_fuellung();

    int modus = 0;
    QPointer<CQMdiSubWindow> unterfenster;
    Ui_GasTagesBericht form;
    bool im_aufbau = false;
    CSpaltenTypen spaltentypen;
};

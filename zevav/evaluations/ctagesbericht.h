// The daily report of the switching centre: the faults whose begin lies in
// one report day (06:00 to 06:00 of the next day) or a range of them, in
// one of four variants, and its export into an Excel workbook.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QDate>

#include <functional>
#include <vector>

class CComboBox;
class CQTableView;
class CStoerung;
class CZeitVDN;
class QCheckBox;
class QDateEdit;
class QLabel;
class QMdiSubWindow;
class QPushButton;

class CTagesBericht : public CWidget {
    Q_OBJECT
public:
    enum class EVariante { ms, ns, grevtal_ms, grevtal_hs };

    // The name only selects the variant ("TagesberichtNS" or any other).
    CTagesBericht(QWidget* eltern, const CQString& name);
    ~CTagesBericht() override;

    // By the customer version and the untranslated name.
    static EVariante waehle_variante(unsigned kundenversion, const QString& name);
    EVariante gib_variante() const { return fvariante; }

    void setze_unterfenster(QMdiSubWindow* fenster) { funterfenster = fenster; }
    QMdiSubWindow* gib_unterfenster() const { return funterfenster; }

    CQTableView* gib_liste() const { return flisteview; }
    QDateEdit* gib_vondatum() const { return fvondatum; }
    QDateEdit* gib_bisdatum() const { return fbisdatum; }
    QCheckBox* gib_zeitbereich() const { return fzeitbereich; }
    CComboBox* gib_gruppe() const { return fgruppe; }

    // What the export asks of the user; a test may replace them.
    struct SDienste {
        // The file to write (file type name, suggested name, extension);
        // empty when cancelled.
        std::function<QString(QWidget* eltern, const QString& typ, const QString& vorschlag,
                              const QString& endung)>
            waehle_datei;
        // A critical message box.
        std::function<void(QWidget* eltern, const QString& titel, const QString& text)> melde_fehler;
    };
    static SDienste& gib_dienste();

    // The template of the variant: the customer's file among the support
    // files, else our own layout written to vorlage_ersatz.
    static QString gib_vorlage(EVariante variante, const QString& vorlage_ersatz);

    // Text of a decimal value (lost power, lost minutes): six significant
    // digits, but every digit before the point; empty for 99999999.
    static QString zahl_text(double wert);
    // Start and end of the report period of the days.
    static void gib_zeitraum(const QDate& von, const QDate& bis, bool zeitbereich, CZeitVDN& beginn,
                             CZeitVDN& ende);

public slots:
    virtual void SlotExportBericht();
    virtual void refresh();

private:
    void baue_form();
    void baue_liste_mshs();
    void baue_liste_ns();
    void baue_liste_grevtal();
    void baue_liste(const QStringList& koepfe);
    void aktualisiere_mshs();
    void aktualisiere_ns();
    void aktualisiere_grevtal();
    void aktualisiere();
    void exportiere_ns();
    void exportiere_mshs();
    void exportiere_grevtal();
    // The rows of one fault; zaehler runs through the whole refresh.
    void schreibe_zeilen(CStoerung& stoerung, const CZeitVDN& bezug, unsigned& zaehler);

    QMdiSubWindow* funterfenster = nullptr;
    bool fbaue = false;
    EVariante fvariante = EVariante::ms;

    QLabel* fschaltl_label = nullptr;
    CComboBox* fgruppe = nullptr;
    QCheckBox* fzeitbereich = nullptr;
    QDateEdit* fvondatum = nullptr;
    QDateEdit* fbisdatum = nullptr;
    QPushButton* fpush_refresh = nullptr;
    QPushButton* fpush_export = nullptr;
    CQTableView* flisteview = nullptr;
};

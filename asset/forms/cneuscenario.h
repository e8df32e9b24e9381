// The modal dialog "Neues Szenario": the name of a new scenario and, when it
// is to be pre-filled with simulation objects, the network operator and the
// capture year of the quantity inventory that supplies them. OK is enabled
// only while the entries are complete; nothing is stored here.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <memory>

class CLineEdit;
class Cszenario;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QToolButton;

class CNeuScenario : public CDialog {
    Q_OBJECT
public:
    CNeuScenario(QWidget* parent, const CQString& name);
    ~CNeuScenario() override;

    // Name-only mode for "Szenario speichern unter...".
    void setze_speichern_unter(const CQString& aname);
    void pruefe_eingaben();

    CQString gib_name() const { return fname; }
    bool gib_vorbelegen() const { return fvorbelegen; }
    CQString gib_netzbetreiber() const { return fnetzbetreiber; }
    int gib_erfassungsjahr() const { return ferfassungsjahr; }

    // The widgets, for the callers' tests.
    QCheckBox* gib_vorbelegen_box() const { return checkAlle; }
    CLineEdit* gib_name_edit() const { return nameEdit; }
    QComboBox* gib_jahr_box() const { return jahrBox; }
    QLabel* gib_netzbetreiber_anzeige() const { return nbAnzeige; }
    QToolButton* gib_netzbetreiber_knopf() const { return nbButton; }
    QDialogButtonBox* gib_knoepfe() const { return buttonBox; }

    // Takes a chosen operator as the selection dialog would hand it over
    // (empty: accepted without a choice).
    void uebernehme_netzbetreiber(const CQString& nummer);

private slots:
    void name_slot();
    void checkAlle_slot(int astate);
    void netzbetreiber_slot();
    void erfassungsjahr_slot(const QString& atext);

private:
    QCheckBox* checkAlle = nullptr;
    QLabel* nbLabel = nullptr;
    QLabel* jahrLabel = nullptr;
    QComboBox* jahrBox = nullptr;
    CLineEdit* nameEdit = nullptr;
    CQString fname;
    CQString fnetzbetreiber;
    std::unique_ptr<Cszenario> fszenario;
    QLabel* nbAnzeige = nullptr;
    QToolButton* nbButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    int ferfassungsjahr = 0;
    bool fvorbelegen = true;
};

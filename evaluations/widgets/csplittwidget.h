// Side panel beside a main widget: left widget, a narrow strip with two
// arrow buttons that hide and show the left widget, and the right widget.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QPushButton>

#include <iosfwd>

class QFrame;
class QGridLayout;
class QPixmap;

// Flat arrow button of the strip; never takes the keyboard focus.
class CSplitterButton : public QPushButton, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    // The name is not applied.
    CSplitterButton(QWidget* eltern, const CQString& name = CQString());
    ~CSplitterButton() override;

    void ausgabe(std::ostream& os) const override;

public slots:
    virtual void languageChange();
};

// The strip between the two sides: a button above and below a vertical line.
class CSplitter : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CSplitter(QWidget* eltern, const CQString& name = CQString(),
              Qt::WindowFlags flags = Qt::WindowFlags());
    ~CSplitter() override;

    void ausgabe(std::ostream& os) const override;

    // Icon of the button; the button is fixed to the pixmap's size when its
    // width differs.
    void setze_symbol(QPushButton* knopf, const QPixmap& bild);

    // Whether the arrows point left ("sleft"); a click turns them.
    bool zeigt_links() const { return fpfeile_links; }
    CSplitterButton* gib_oberen_knopf() const { return fknopf_oben; }
    CSplitterButton* gib_unteren_knopf() const { return fknopf_unten; }

signals:
    void buttonclicked_signal();

public slots:
    virtual void buttonclicked_slot();
    virtual void languageChange();

private:
    bool fpfeile_links = true;
    CSplitterButton* fknopf_oben = nullptr;
    CSplitterButton* fknopf_unten = nullptr;
    QFrame* flinie = nullptr;
    QGridLayout* flayout = nullptr;
};

class CSplittWidget : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CSplittWidget(QWidget* eltern, const CQString& name = CQString(),
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CSplittWidget() override;

    void ausgabe(std::ostream& os) const override;

    // Places the two widgets and the strip; does nothing once a side is set.
    void setze_seiten(QWidget* links, QWidget* rechts);
    // Places or replaces the right widget (the old one is not deleted).
    void setze_rechtes_widget(QWidget* rechts);
    // Hides (true) or shows (false) the left widget and emits
    // leftWidgetHide_signal; nothing without a left widget.
    void verberge_links(bool verbergen);

    bool ist_links_sichtbar() const { return flinks_sichtbar; }
    CSplitter* gib_splitter() const { return fsplitter; }
    QWidget* gib_links() const { return flinks; }
    QWidget* gib_rechts() const { return frechts; }

signals:
    // True when the left widget is now shown, false when hidden.
    void leftWidgetHide_signal(bool ahide);

public slots:
    // Toggles the left widget.
    virtual void buttonclicked_slot();
    virtual void languageChange();

private:
    CSplitter* fsplitter = nullptr;
    QGridLayout* flayout = nullptr;
    QWidget* flinks = nullptr;
    QWidget* frechts = nullptr;
    bool flinks_sichtbar = true;
};

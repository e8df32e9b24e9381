// The address bar of a browser view: the page icon on the left (dragging
// it drags the address), the view's address, the load progress behind the
// text and a tint for secure pages.
#pragma once

#include "browser/exlineedit.h"

#include <QColor>
#include <QLabel>
#include <QLinearGradient>
#include <QPoint>

class WebView;

class UrlIconLabel : public QLabel {
public:
    explicit UrlIconLabel(QWidget* parent);

    void setze_webview(WebView* view) { fwebview = view; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    WebView* fwebview = nullptr;
    QPoint fdrag_start;
};

class UrlLineEdit : public ExLineEdit {
    Q_OBJECT
public:
    explicit UrlLineEdit(QWidget* parent = nullptr);

    // Binds the view; it must outlive the address bar.
    void setze_webview(WebView* view);
    WebView* gib_webview() const { return fwebview; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void webViewUrlChanged(const QUrl& url);
    void webViewIconChanged(const QIcon& icon);

private:
    QLinearGradient verlauf(const QColor& farbe) const;

    WebView* fwebview = nullptr;
    UrlIconLabel* ficonlabel = nullptr;
    QColor fstandard_basis;
};

#pragma once

#include <QFont>
#include <QProxyStyle>
#include <QSize>
#include <QString>
#include <memory>
#include <unordered_map>

#include "ui/LaidOutText.h"

namespace ui {

// Fusion, drawing the captions of the buttons, options, check boxes and frames from layouts it
// keeps: Fusion lays a caption out and shapes it again at every repaint, which costs more than
// the rest of a small button's drawing. The pixels are Fusion's own.
class TextKeepingStyle final : public QProxyStyle {
public:
    // Takes the style drawn, Fusion, as QProxyStyle does.
    explicit TextKeepingStyle(QStyle* base);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    struct Key {
        QString text;
        QFont font;
        int dpi;  // fonts that differ only in resolution compare equal
        int flags;
        QSize room;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    // The windows hold a few hundred captions in all their states; past this many, the kept
    // layouts are dropped and made again as they are drawn.
    static constexpr std::size_t kMostKept = 1024;
    mutable std::unordered_map<Key, std::unique_ptr<LaidOutText>, KeyHash> kept_;
};

}  // namespace ui

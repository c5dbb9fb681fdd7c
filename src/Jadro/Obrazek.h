#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Opening a picture (PNG, JPEG, BMP, WebP where the plugin is installed)
// for the eyedropper, under the limits of the BMP files (BmpSoubor.h).
// Other formats Qt could read, TIFF and GIF among them, are refused:
// their decoders may hand over pixels that come from neither the file nor
// black. The size is read from the header and checked before any pixel is
// decoded; BMP files go through our own decoder, a PNG file's chunks are
// checked before Qt sees them. What comes back is
// always 32-bit (RGB32, or ARGB32 with an alpha channel), so that painting
// and picking never look up a colour table. On failure the result is a null
// image and `chyba` holds a Czech message naming the picture as `jmeno`.
// Needs no widget.

// A picture file, read from its content whatever its name says.
QImage NactiObrazek(const QString &cesta, const QString &jmeno, QString *chyba);

// A BMP file (the eyedropper's list): any other content is refused as not
// being one.
QImage NactiBmp(const QString &cesta, const QString &jmeno, QString *chyba);

// A picture file held in memory (the clipboard's bytes of a picture).
QImage NactiObrazekZDat(const QByteArray &data, const QString &jmeno, QString *chyba);

// A picture decoded elsewhere (the clipboard's own image): the same limits,
// the same safe format.
QImage PrevezmiObrazek(const QImage &obrazek, const QString &jmeno, QString *chyba);

// The picture in a 32-bit format, a colour index past the table read as black.
QImage BezpecnyObrazek(const QImage &obrazek);

// The MIME types of the pictures that can be read, "image/png" first.
QStringList TypyObrazku();

// The file name patterns of readable pictures, for a file dialog.
QStringList MaskyObrazku();

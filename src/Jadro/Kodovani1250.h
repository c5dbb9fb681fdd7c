#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Text files shared with the Windows build are Windows-1250, the code page its
// profile functions use; Qt 6 has no codec for it, hence this small table.
//
// The five bytes that Windows-1250 leaves undefined (0x81, 0x83, 0x88, 0x90,
// 0x98) map to the C1 control characters of the same number, as Windows
// itself does, so every byte sequence decodes and encodes back unchanged.

// Each byte as one character.
QString DekodujCp1250(QByteArrayView bajty);

// True when every character of `text` has a Windows-1250 byte.
bool LzeZakodovatCp1250(QStringView text);

// The Windows-1250 bytes of `text`; a character without a byte becomes '?'.
QByteArray ZakodujCp1250(QStringView text);

// A text file of unknown origin: a UTF-8 byte-order mark or valid UTF-8 means
// UTF-8, anything else is Windows-1250 (which never fails).
QString DekodujTextovySoubor(const QByteArray &obsah);

// Windows-1250 when the whole text fits it, so that the Windows build reads
// the file back unchanged; otherwise UTF-8 with a byte-order mark, so that no
// character is lost and our reader cannot mistake the file for Windows-1250.
QByteArray ZakodujTextovySoubor(QStringView text);

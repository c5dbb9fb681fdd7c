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

// Which of the two encodings a text without a byte-order mark is in, judged
// by its bytes above 0x7F: none at all is plain ASCII (the same in both);
// otherwise the valid UTF-8 sequences are weighed against the bytes that
// begin none. A Windows-1250 text rarely forms a valid sequence by chance and
// a UTF-8 text rarely holds a stray byte, so the larger count wins; a tie goes
// to Windows-1250, the encoding of the files shared with the Windows build.
enum class EKodovani { Ascii, Utf8, Cp1250 };
EKodovani OdhadniKodovani(QByteArrayView bajty);

// UTF-8 in which every byte that begins no valid sequence is read as
// Windows-1250: a stray byte in a UTF-8 file, or a Windows-1250 line in it,
// stays readable instead of turning into U+FFFD. Valid UTF-8 decodes as usual.
QString DekodujUtf8S1250(QByteArrayView bajty);

// A text file of unknown origin: a UTF-8 byte-order mark means UTF-8,
// otherwise OdhadniKodovani() decides. Never fails.
QString DekodujTextovySoubor(const QByteArray &obsah);

// Windows-1250 when the whole text fits it, so that the Windows build reads
// the file back unchanged; otherwise UTF-8 with a byte-order mark, so that no
// character is lost and our reader cannot mistake the file for Windows-1250.
QByteArray ZakodujTextovySoubor(QStringView text);

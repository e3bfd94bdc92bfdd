#pragma once
// Text between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" calls speak a modified UTF-8
// that mangles characters beyond the first plane and embedded zeros, so texts cross as UTF-16.
#include <jni.h>

#include <string>

/// UTF-16 of a UTF-8 text; malformed bytes become U+FFFD.
std::u16string utf16FromUtf8(const std::string& text);
/// UTF-8 of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string utf8FromUtf16(const std::u16string& text);

/// A new local Java string holding `text`; null (with the JVM's exception pending) when the JVM is
/// out of memory.
jstring newJavaString(JNIEnv* env, const std::string& text);
/// UTF-8 of a Java string; empty for null.
std::string fromJavaString(JNIEnv* env, jstring text);

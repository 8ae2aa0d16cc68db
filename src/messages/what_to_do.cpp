/*
 * Gives the "what to do" phrases, naming the option for the console and the window's control for
 * the log. They start in lower case and have no end punctuation, so that a sentence can take them
 * in the middle.
 */
#include "messages/what_to_do.h"

#include "messages/option_labels.h"

namespace messages {
namespace {

// "'<the window's label of `option`>'"
std::string Quoted(Option option) { return "'" + WindowLabel(option) + "'"; }

}  // namespace

std::string HowToChooseOtherFolder(Voice voice) {
  return voice == Voice::kConsole ? "adj meg másik kimeneti mappát a -output opcióval"
                                  : "válassz másik kimeneti mappát";
}

std::string HowToSkipFavicon(Voice voice) {
  return voice == Voice::kConsole ? "hagyd ki a favicont a -no-favicon opcióval"
                                  : "kapcsold be a " + Quoted(Option::kNoFavicon) + " beállítást";
}

std::string HowToGiveDarkSource(Voice voice) {
  return voice == Voice::kConsole ? "adj meg sötét oldalra szánt képet a -dark opcióval"
                                  : "add meg a sötét oldalra szánt képet a " + Quoted(Option::kDark) + " mezőben";
}

std::string HowToGiveMarginShare(Voice voice) {
  // A noun phrase and not a command, because Warning uses it as the subject of its sentence.
  return voice == Voice::kConsole ? "a -margin 5% opció" : "a " + Quoted(Option::kMargin) + " mezőbe írt 5%";
}

std::string HowToChooseBmp(Voice voice) {
  return voice == Voice::kConsole ? "használd a -bmp opciót" : "kapcsold be a " + Quoted(Option::kBmp) + " beállítást";
}

std::string HowToChooseTarget(Voice voice, converter::BitmapFormat format) {
  // The log's phrase does not depend on the format. The article "az" is fixed here and must suit
  // the label's first sound.
  if (voice == Voice::kLog) return "az " + Quoted(Option::kInno) + " választóban a cél verziót megadva";
  return format == converter::BitmapFormat::kPng ? "a -inno VERZIÓ opcióval (például -inno 6.6)"
                                                 : "a -inno VERZIÓ opcióval (például -inno 6.4)";
}

}  // namespace messages

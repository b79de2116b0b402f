#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/draw/sprite.h"

// A talk that may branch, kept under Data/Dialogue. Speakers and texts are terms.
//   - name: Ferryman
//     Conversation:
//       speaker: NPC_FERRYMAN                  # with the portrait, of every line that names no speaker
//       portrait: Art/Npcs/Ferryman
//       lines:
//         - FERRY_HELLO                        # a bare term, which leads to the line below
//         - {text: FERRY_WHO, speaker: NPC_CAT, portrait: Art/Npcs/Cat}
//         - {text: FERRY_ASK, options: {FERRY_YES: aboard, FERRY_NO: end}}    # each answer, and its line (~ for the
//         one below)
//         - {id: aboard, text: FERRY_ABOARD, next: end}
class Conversation : public Asset {
 public:
  struct Line;

  struct Option {
    std::string text;
    // Null at the end of the conversation.
    const Line* next = nullptr;
  };

  struct Line {
    std::string speaker;
    const Sprite* portrait = nullptr;
    std::string text;
    // Followed when there are no options. Null at the end of the conversation.
    const Line* next = nullptr;
    std::vector<Option> options;
    Place place;
  };

  const Line& FirstLine() const { return script_.front(); }

  void OnLoad() override;
  void Check(Findings& findings) const override;

 private:
  std::string speaker;
  const Sprite* portrait = nullptr;
  Node lines;
  std::vector<Line> script_;

  FIELDS(Conversation, speaker, portrait, lines)
};

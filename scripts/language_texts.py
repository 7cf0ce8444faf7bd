"""The language file assets/Data/quillmere_language.json read and rewritten with the texts a script
writes. A text already in the file keeps its place (so the scripts may run in any order and a second
run changes nothing); a new one goes at the end.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGE = os.path.join(HERE, "..", "assets", "Data", "quillmere_language.json")


def read_language():
    with open(LANGUAGE, encoding="utf-8") as f:
        return json.load(f)


def write_language(language, generated):
    texts = dict(language)
    texts.update(generated)
    with open(LANGUAGE, "w", encoding="utf-8") as f:
        f.write("{\n")
        f.write(",\n".join(json.dumps(k, ensure_ascii=False) + ": " + json.dumps(v, ensure_ascii=False)
                           for k, v in texts.items()))
        f.write("\n}\n")


def add_missing_english(texts_by_category):
    """Adds each English text of {category: {code: text}} under "category/code" unless the file has that key."""
    language = read_language()
    generated = {}
    for category, texts in texts_by_category.items():
        for code, text in texts.items():
            key = category + "/" + code
            if key not in language:
                generated[key] = {"en": text}
    write_language(language, generated)

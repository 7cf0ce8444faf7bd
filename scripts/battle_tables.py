"""The battle tables of scripts/gen-battle-tables.py, loaded as a module by the scripts that derive
content from them (room texts, perk and bonus texts)."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def load_battle_tables():
    spec = importlib.util.spec_from_file_location("gen_battle_tables", os.path.join(HERE, "gen-battle-tables.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module

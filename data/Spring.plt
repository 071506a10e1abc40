; Spring palette: blossom, fresh green, daffodil and sky. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$336633
Color_Deg_Metka=$336633
Color_Planets_Metka_Chart1=$6633CC
Color_Planets_Metka_Chart2=$CC6633
Color_ZodiacColor1=$FFCCFF
Color_ZodiacColor2=$99FF99
Color_ZodiacColor3=$99FFFF
Color_ZodiacColor4=$FFCC99
Color_Card_Cusp_Chart1=$3333CC
Color_Second_Wheel_Filler=$CCFFCC
